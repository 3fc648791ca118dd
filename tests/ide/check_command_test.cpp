// The check command through the window: the engine's pages in the message
// pane, the error marks in the editor, the help topic offered and shown.
#include <QTextBrowser>

#include "checker/report/reporter.h"
#include "ide/editor_text.h"
#include "ide/help_window.h"
#include "ide/message_pane.h"
#include "ide/status_panels.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

// Reports an error the way the checker does, on a program the window holds.
void reportOnLine(MainWindow& w, int line, int col, int len, const char* hint = "")
{
  kyps::Session& s = w.session();
  s.code = ToEngineLines(w.programEditor()->text()).lines;
  kyps::RunCommand(s, [&] {
    kyps::ClearError(s);
    kyps::CreateError(s, line, col, len, CP("Ασυμβατότητα τύπων."), {}, kyps::fromUtf8Literal(hint));
  });
}

}  // namespace

class CheckCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void welcomePageAtStartUp()
  {
    WindowFixture f;
    QVERIFY(f.w().messagePane()->pageText().contains("Καλωσορίσατε στη Κυψελίδα !"));
    QVERIFY(!f.w().messagePane()->topicOffered());
  }

  // The window hands the editor's text to the engine and mirrors the lines
  // the engine re-indents.
  void aPassingCheck()
  {
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().check->trigger();
    QVERIFY(f.w().messagePane()->pageText().contains("Δεν εντοπίστηκαν σφάλματα."));
    QVERIFY(f.w().session().run.CheckPassed);
    QCOMPARE(f.code().text(2), QStringLiteral("  ΓΡΑΨΕ 1\n"));
    QCOMPARE(f.w().statusPanels()->text(), QString());
    QCOMPARE(f.w().statusPanels()->icon(), 0);
    QTRY_VERIFY(f.code().hasFocus());
  }

  // A character the code page cannot hold is the check's error, marked where
  // the pupil typed it.
  void aCheckMarksTheErrorLine()
  {
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  α <-- 5 ☺\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.w().bottomPager()->setCurrentIndex(kConsolePage);
    f.c().flowchart->trigger();
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kMessagesPage));
    const QString page = f.w().messagePane()->pageText();
    QVERIFY(page.trimmed().startsWith("Γραμμή 3 • Μη-έγκυρος χαρακτήρας."));
    QVERIFY(page.contains("U+263A"));
    QVERIFY(!f.w().session().run.CheckPassed);
    QVERIFY(f.code().hasErrorMarks());
    int line = 0, index = 0;
    f.code().getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QCOMPARE(index, 11);
    // Columns count characters: the caret stands after "☺", 14 UTF-8 bytes in.
    QCOMPARE(f.code().SendScintilla(QsciScintilla::SCI_GETCURRENTPOS) -
                 f.code().SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 2),
             14);
    QVERIFY(!f.w().messagePane()->topicOffered());

    // The pupil's first key press clears the marks.
    QTest::keyClick(&f.code(), Qt::Key_End);
    QVERIFY(!f.code().hasErrorMarks());
    QVERIFY(f.w().session().error.marksCleared);
  }

  void anErrorOffersTheHelpTopicOfItsStatement()
  {
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  γράψε α + 'β'\n  ΓΡΑΨΕ_ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    reportOnLine(f.w(), 3, 9, 9);
    QVERIFY(f.code().hasErrorMarks());
    QVERIFY(f.w().messagePane()->topicOffered());
    QCOMPARE(f.w().messagePane()->topicCaption(), QStringLiteral("Βοήθεια για την εντολή \"ΓΡΑΨΕ\""));

    f.w().messagePane()->topicButton()->click();
    QVERIFY(f.w().helpWindow()->isVisible());
    QVERIFY(f.w().helpWindow()->browser()->toPlainText().contains("Εντολή εξόδου"));
    QVERIFY(!f.w().messagePane()->topicOffered());

    reportOnLine(f.w(), 4, 0, 0);
    QVERIFY(!f.w().messagePane()->topicOffered());
    reportOnLine(f.w(), 3, 0, 0, "Συμβουλή.");
    QVERIFY(!f.w().messagePane()->topicOffered());
  }
};

QTEST_MAIN(CheckCommandTest)
#include "check_command_test.moc"
