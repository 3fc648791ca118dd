// The program editor's aids: folding, completion, correction of keywords and
// the template lists.
#include <QListWidget>
#include <QtTest>

#include <Qsci/qscilexer.h>

#include "export/glossa_styler.h"
#include "ide/editor/completion.h"
#include "ide/editor/templates.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

QString u(const char* utf8)
{
  return QString::fromUtf8(utf8);
}

// Scintilla styles text lazily as it is painted, and the offscreen tests never paint, so this
// styles the whole document at once (end -1 means the document's end); the fold levels the folding
// checks read are only set once the lexer has styled the text.
void styleAll(CodeEditor& e)
{
  e.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
}

// Reports whether folding has hidden the line; a folded header line itself stays visible.
bool visible(CodeEditor& e, int line)
{
  return e.SendScintilla(QsciScintilla::SCI_GETLINEVISIBLE, line) != 0;
}

// Reads the line's fold level and keeps only the header flag, which is set on lines that open a
// fold.
bool isHeader(CodeEditor& e, int line)
{
  return e.SendScintilla(QsciScintilla::SCI_GETFOLDLEVEL, line) & QsciScintilla::SC_FOLDLEVELHEADERFLAG;
}

// Key presses carrying the typed text, as a Greek keyboard sends them.
void type(QWidget* w, const QString& text)
{
  // Builds each event the way a Greek layout delivers it. A newline becomes Return with no text.
  // An ASCII character uses its upper-case code as the Qt key, so 'q' gives Qt::Key_Q with text
  // "q". Any other character gets key 0 and travels only in the event's text, so 'α' gives key 0
  // with text "α". sendEvent delivers each event at once, so the text can be checked right after
  // the loop.
  for (QChar c : text) {
    const int key = c == QLatin1Char('\n') ? Qt::Key_Return : c.unicode() < 128 ? c.toUpper().unicode() : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == QLatin1Char('\n') ? QString() : QString(c));
    QApplication::sendEvent(w, &press);
  }
}

// Returns only the caret's line; the column is read through caretColumn where a test needs it.
int caretLine(CodeEditor& e)
{
  int line = 0, index = 0;
  e.getCursorPosition(&line, &index);
  return line;
}

const char* kSmallProgram =
    "ΠΡΟΓΡΑΜΜΑ Α\n"
    "ΑΡΧΗ\n"
    "  ΓΡΑΨΕ 1\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";

}  // namespace

// Each test builds its own WindowFixture, so no state carries over from one test to the next.
class LanguageAidsTest : public QObject {
  Q_OBJECT

 private slots:
  void coloursTheTextAndOpensWebAddresses()
  {
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText(u("ΓΡΑΨΕ 'α!' ! δες www.example.org\nτέλος_αν"));
    styleAll(e);
    // Converts a character index to the editor's byte position before reading the style. Greek
    // letters take two UTF-8 bytes, so a raw index would land on the wrong character.
    auto styleAt = [&](int line, int index) {
      return static_cast<int>(e.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, e.positionFromLineIndex(line, index)));
    };
    QCOMPARE(styleAt(0, 0), static_cast<int>(kyps::TokenClass::Keyword));
    QCOMPARE(styleAt(0, 7), static_cast<int>(kyps::TokenClass::String));
    QCOMPARE(styleAt(0, 12), static_cast<int>(kyps::TokenClass::Comment));
    QCOMPARE(styleAt(0, 20), static_cast<int>(kyps::TokenClass::WebAddress));
    QCOMPARE(styleAt(1, 3), static_cast<int>(kyps::TokenClass::Keyword));
    QVERIFY(e.lexer()->font(static_cast<int>(kyps::TokenClass::WebAddress)).underline());
    QCOMPARE(e.lexer()->color(static_cast<int>(kyps::TokenClass::Keyword)), QColor(0x00, 0x00, 0x80));

    QSignalSpy clicked(&e, &CodeEditor::webAddressClicked);
    // Emitting the hotspot signal directly stands in for a mouse click. Position 22 falls in the
    // middle of the address, yet the whole address must be reported.
    emit e.SCN_HOTSPOTCLICK(e.positionFromLineIndex(0, 22), 0);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toString(), u("www.example.org"));
  }

  void foldsALoopInsideAProcedure()
  {
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText(
        u("ΠΡΟΓΡΑΜΜΑ Α\n"            // 0
          "ΑΡΧΗ\n"                   // 1 opens the program
          "  ΚΑΛΕΣΕ Δ\n"             // 2
          "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"     // 3
          "ΔΙΑΔΙΚΑΣΙΑ Δ\n"           // 4
          "ΜΕΤΑΒΛΗΤΕΣ\n"             // 5
          "  ΑΚΕΡΑΙΕΣ: ι\n"          // 6
          "ΑΡΧΗ\n"                   // 7 opens the procedure
          "  για ι από 1 μέχρι 3\n"  // 8 opens the loop
          "    ΓΡΑΨΕ 'ΑΝ'\n"         // 9 a keyword in a string opens nothing
          "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"     // 10
          "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"));     // 11
    styleAll(e);
    // Only the two ΑΡΧΗ lines and the loop line open folds; the ΠΡΟΓΡΑΜΜΑ and ΔΙΑΔΙΚΑΣΙΑ lines do
    // not. With -1, SCI_GETLASTCHILD uses the header's own level, so each fold runs down to and
    // includes its closing line.
    for (int line = 0; line < 12; ++line) QCOMPARE(isHeader(e, line), line == 1 || line == 7 || line == 8);
    QVERIFY(e.SendScintilla(QsciScintilla::SCI_GETLASTCHILD, 8L, -1L) == 10);
    QVERIFY(e.SendScintilla(QsciScintilla::SCI_GETLASTCHILD, 7L, -1L) == 11);

    // foldLine toggles: this call collapses the loop, and the second call on the same line expands
    // it again.
    e.foldLine(8);
    QVERIFY(visible(e, 8));
    QVERIFY(!visible(e, 9) && !visible(e, 10));
    QVERIFY(visible(e, 11));
    e.foldLine(8);
    for (int line = 0; line < 12; ++line) QVERIFY(visible(e, line));

    // Unchecking the option unfolds everything and hides the markers.
    e.foldLine(7);
    QVERIFY(!visible(e, 9));
    // The folding action toggles the fold style, first to none and then back to the boxed tree
    // style.
    f.c().folding->trigger();
    QCOMPARE(e.folding(), QsciScintilla::NoFoldStyle);
    for (int line = 0; line < 12; ++line) QVERIFY(visible(e, line));
    f.c().folding->trigger();
    QCOMPARE(e.folding(), QsciScintilla::BoxedTreeFoldStyle);
  }

  void completionOffersKeywordsAndDeclaredNames()
  {
    const QStringList program = {u("ΠΡΟΓΡΑΜΜΑ Α"),
                                 u("ΣΤΑΘΕΡΕΣ"),
                                 u("  Πλήθος = 10 ! σχόλιο: όχι όνομα"),
                                 u("ΜΕΤΑΒΛΗΤΕΣ"),
                                 u("  ΑΚΕΡΑΙΕΣ: Μετρητής, Πίνακας[10, 2], ι"),
                                 u("  ΧΑΡΑΚΤΗΡΕΣ: μετρητής"),
                                 u("ΑΡΧΗ"),
                                 u("  Μετρητής <-- 1"),
                                 u("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"),
                                 u("ΔΙΑΔΙΚΑΣΙΑ Δείξε(α)"),
                                 u("ΣΥΝΑΡΤΗΣΗ Μέγιστο(α, β): ΑΚΕΡΑΙΑ")};
    const QList<CompletionWord> expected = {
        {u("Πλήθος"), NameKind::Constant},  {u("Μετρητής"), NameKind::Variable},
        {u("Πίνακας"), NameKind::Variable}, {u("ι"), NameKind::Variable},
        {u("Δείξε"), NameKind::Procedure},  {u("Μέγιστο"), NameKind::Function}};
    // Names come in declaration order. Array bounds and parameters are left out, and so are words
    // in a comment. The lower-case μετρητής is not listed, since a Μετρητής is already there.
    QCOMPARE(DeclaredNames(program), expected);
    QCOMPARE(KeywordCompletions().size(), 100);

    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText(program.join(QLatin1Char('\n')) + u("\n  Μετρ"));
    // Column 6 is the end of "  Μετρ": two spaces and four letters. Ctrl+Space opens the list, and
    // SCI_AUTOCCOMPLETE accepts its selected entry.
    e.setCursorPosition(e.lines() - 1, 6);
    QTest::keyClick(&e, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(e.isListActive());
    e.SendScintilla(QsciScintilla::SCI_AUTOCCOMPLETE);
    QCOMPARE(e.text(e.lines() - 1), u("  Μετρητής"));

    e.append(u("\n  τέλος_επαν"));
    e.setCursorPosition(e.lines() - 1, 12);
    e.showCompletion();
    QVERIFY(e.isListActive());
    e.SendScintilla(QsciScintilla::SCI_AUTOCCOMPLETE);
    // The keyword is completed in lower case, like the typed prefix.
    QCOMPARE(e.text(e.lines() - 1), u("  τέλος_επανάληψης"));
  }

  void correctsKeywordsAsTheyAreTyped_data()
  {
    // true types into the program editor, false into the data editor. Only a space, a bracket or
    // Return ends a word and triggers correction; ';' does not. Nothing is corrected inside quotes
    // or after '!'.
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("accent") << true << u("τελος_αν ") << u("τέλος_αν ");
    QTest::newRow("latin layout") << true << u("AKERAIES ") << u("ΑΚΕΡΑΙΕΣ ");
    QTest::newRow("declaration colon") << true << u("akeraiesQ ") << u("ακέραιες: ");
    QTest::newRow("operator") << true << u("x διω ") << u("x div ");
    QTest::newRow("bracket trigger") << true << u("grace(") << u("γράψε(");
    QTest::newRow("irregular row kept") << true << u("tote ") << u("ΤΟΤΕ ");
    QTest::newRow("not a trigger") << true << u("grace;") << u("grace;");
    QTest::newRow("in a string") << true << u("ΓΡΑΨΕ 'an ") << u("ΓΡΑΨΕ 'an ");
    QTest::newRow("in a comment") << true << u("x ! grace ") << u("x ! grace ");
    QTest::newRow("after a string") << true << u("ΓΡΑΨΕ 'α', grace ") << u("ΓΡΑΨΕ 'α', γράψε ");
    QTest::newRow("data: logical value") << false << u("ψευδησ ") << u("ψευδής ");
    QTest::newRow("data: operator kept") << false << u("διω ") << u("διω ");
    QTest::newRow("data: word kept") << false << u("me ") << u("me ");
  }

  void correctsKeywordsAsTheyAreTyped()
  {
    QFETCH(bool, program);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    WindowFixture f;
    // The data editor is used only after the data option is turned on.
    if (!program) f.w().setDataOption(true);
    CodeEditor& e = program ? f.code() : *f.w().dataEditor();
    e.setEditorText({});
    e.setFocus();
    type(&e, typed);
    QCOMPARE(e.text(), result);
  }

  void correctionIsOneUndoStep()
  {
    // The sizes of the correction tables are pinned, so any change to a table must update these
    // counts.
    QCOMPARE(CorrectedFormCount(CorrectionScope::Program), 447);
    QCOMPARE(CorrectedFormCount(CorrectionScope::Data), 20);
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText({});
    type(&e, u("τελος_αν\n"));
    QCOMPARE(e.text(), u("τέλος_αν\n"));
    // A single undo takes back both the accent correction and the line break that triggered it,
    // leaving the word as typed.
    e.undo();
    QCOMPARE(e.text(), u("τελος_αν"));
  }

  void structureGoesBelowTheCaretLine()
  {
    const QList<StructureTemplate>& all = StructureTemplates();
    QCOMPARE(all.size(), 11);
    for (int entry = 0; entry < all.size(); ++entry) {
      WindowFixture f;
      CodeEditor& e = f.code();
      e.setEditorText(u(kSmallProgram));
      e.setCursorPosition(2, 4);  // inside "  ΓΡΑΨΕ 1"
      // Whatever the caret's column, the structure goes below the whole caret line. Its lines are
      // compared trimmed, so only their order and words are fixed.
      InsertStructure(e, entry);
      const QStringList lines = e.editorLines();
      const QStringList& t = all[entry].lines;
      QCOMPARE(lines[2], u("  ΓΡΑΨΕ 1"));
      for (int k = 0; k < t.size(); ++k) QCOMPARE(lines[3 + k].trimmed(), t[k].trimmed());
      // The line broken for the structure stays empty below it.
      QCOMPARE(lines[3 + static_cast<int>(t.size())].trimmed(), QString());
      QCOMPARE(lines[4 + static_cast<int>(t.size())], u("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
      if (entry == 8) {
        QCOMPARE(caretLine(e), 4);
        QCOMPARE(e.caretColumn(), lines[5].indexOf(u("ΜΕΧΡΙΣ_ΟΤΟΥ")) + 2);
      } else {
        QCOMPARE(caretLine(e), 3);
        // The caret stands one past the template's caretAfter text. In an empty editor, "ΑΝ  ΤΟΤΕ"
        // gives 0 + 2 + 1 = 3, between the two spaces.
        QCOMPARE(e.caretColumn(), lines[3].indexOf(all[entry].caretAfter) + all[entry].caretAfter.size() + 1);
      }
      // The whole insertion is one undo step.
      e.undo();
      QCOMPARE(e.text(), u(kSmallProgram));
    }
  }

  void structureInAnEmptyEditor()
  {
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText({});
    InsertStructure(e, 1);
    QCOMPARE(e.editorLines().mid(0, 3), (QStringList{u("ΑΝ  ΤΟΤΕ"), QString(), u("ΤΕΛΟΣ_ΑΝ")}));
    QCOMPARE(caretLine(e), 0);
    QCOMPARE(e.caretColumn(), 3);
    // With the caret between the two spaces, the typed condition lands between ΑΝ and ΤΟΤΕ.
    type(&e, u("x > 1"));
    QCOMPARE(e.editorLines().first(), u("ΑΝ x > 1 ΤΟΤΕ"));
  }

  void everyStatementAtAnIndentedCaret()
  {
    const QList<StatementTemplate>& all = StatementTemplates();
    QCOMPARE(all.size(), 50);
    for (int entry = 0; entry < all.size(); ++entry) {
      WindowFixture f;
      CodeEditor& e = f.code();
      e.setEditorText(u(kSmallProgram));
      e.setCursorPosition(2, 9);  // the end of "  ΓΡΑΨΕ 1"
      InsertStatement(e, entry);
      const StatementTemplate& t = all[entry];
      const QString inserted = t.shown.trimmed();
      QVERIFY2(e.text().contains(inserted), qPrintable(inserted));
      const QString line = e.text(caretLine(e)).trimmed();
      const int indent =
          static_cast<int>(e.text(caretLine(e)).indexOf(QRegularExpression(QStringLiteral("\\S"))));
      // The caret ends after the caret line's last non-blank character, plus one for a Space
      // suffix. A line "  ΔΙΑΒΑΣΕ" gives 2 + 7 = 9, or 10 with the space. A blank line skips
      // indexOf, which would return -1 there.
      const int expected =
          (line.isEmpty() ? 0 : indent + static_cast<int>(line.size())) + (t.suffix == Joint::Space ? 1 : 0);
      QCOMPARE(e.caretColumn(), expected);
      // A template that starts a new line leaves the caret's original line untouched.
      if (t.prefix == Joint::Line) QVERIFY(e.editorLines()[2] == u("  ΓΡΑΨΕ 1"));
      e.undo();
      QCOMPARE(e.text(), u(kSmallProgram));
    }
  }

  void statementCases_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("line");  // the caret's line afterwards
    QTest::addColumn<int>("caret");
    // Entry 21 adds " ΑΠΟ" after "ΓΙΑ i", and the caret lands at 9 + 1 = 10. Column 9 lies past
    // the line's end, yet it gives the same result.
    QTest::newRow("ΑΠΟ after ΓΙΑ i") << u("ΓΙΑ i") << 5 << 21 << u("ΓΙΑ i ΑΠΟ") << 10;
    QTest::newRow("caret beyond the end") << u("ΓΙΑ i") << 9 << 21 << u("ΓΙΑ i ΑΠΟ") << 10;
    QTest::newRow("Τ_Ρ( mid-line") << u("x <-- 12") << 6 << 43 << u("x <-- Τ_Ρ(12") << 12;
    QTest::newRow("ΑΝ at the start of a line") << u("ΓΡΑΨΕ 1") << 0 << 11 << u("ΑΝ") << 3;
  }

  void statementCases()
  {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, entry);
    QFETCH(QString, line);
    QFETCH(int, caret);
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText(text);
    e.setCaret(0, column);
    InsertStatement(e, entry);
    QCOMPARE(e.editorLines().at(caretLine(e)).trimmed(), line);
    QCOMPARE(e.caretColumn(), caret);
    // The column is clamped to the text's length, so an out-of-range column checks for an empty
    // tail.
    QVERIFY(e.text().contains(text.mid(column > text.size() ? text.size() : column).trimmed()));
  }

  void statementThenStatement()
  {
    WindowFixture f;
    CodeEditor& e = f.code();
    e.setEditorText({});
    InsertStatement(e, 20);  // ΓΙΑ
    // Seven characters plus the trailing space put the caret at 8.
    InsertStatement(e, 21);  // ΑΠΟ
    QCOMPARE(e.editorLines().first().trimmed(), u("ΓΙΑ ΑΠΟ"));
    QCOMPARE(e.caretColumn(), 8);
    // At column 0 of a non-blank line a statement gets a line of its own above it.
    e.setEditorText(u("  ΓΡΑΨΕ 1"));
    e.setCursorPosition(0, 0);
    InsertStatement(e, 10);  // ΔΙΑΒΑΣΕ
    QCOMPARE(e.editorLines().size(), 2);
    QCOMPARE(e.editorLines()[0].trimmed(), u("ΔΙΑΒΑΣΕ"));
    // The line pushed below by the new statement loses its leading indentation.
    QCOMPARE(e.editorLines()[1], u("ΓΡΑΨΕ 1"));
  }

  void templateListsDuringARunOnlyShowTheBalloon()
  {
    WindowFixture f;
    f.code().setEditorText(u(kSmallProgram));
    // Setting ExecActive stands in for a running program. A click on the list is then refused with
    // editRefused and the text stays unchanged.
    f.w().session().run.ExecActive = true;
    QSignalSpy refused(&f.code(), &CodeEditor::editRefused);
    auto* list = f.w().findChild<QListWidget*>(QStringLiteral("EntolesCodeList"));
    QVERIFY(list);
    emit list->itemClicked(list->item(9));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(f.code().text(), u(kSmallProgram));
    f.w().session().run.ExecActive = false;
    emit list->itemClicked(list->item(9));
    QVERIFY(f.code().text().contains(u("ΓΡΑΨΕ")));
    // Once the run is over, the same click inserts the statement and clears the list's selection.
    QVERIFY(list->selectedItems().isEmpty());
  }
};

// QTEST_MAIN creates the application and runs each private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LanguageAidsTest)
#include "language_aids_test.moc"
