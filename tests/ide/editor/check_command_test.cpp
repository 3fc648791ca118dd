// The check command through the window: the engine's pages in the message
// pane, the error marks in the editor, the help topic offered and shown.
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "ide/help/help_window.h"
#include "ide/window/message_pane.h"
#include "ide/window/status_panels.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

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

  void anErrorOffersTheHelpTopicOfItsStatement_data()
  {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ΓΡΑΨΕ") << "  γράψε α,, β"
                           << "Λείπει το 2ο στοιχείο της εντολής ΓΡΑΨΕ."
                           << "Βοήθεια για την εντολή \"ΓΡΑΨΕ\"";
    QTest::newRow("ΑΝ") << "  ΑΝ α > 1"
                        << "Δεν βρέθηκε η λέξη ΤΟΤΕ."
                        << "Βοήθεια για την εντολή \"ΑΝ\"";
  }
  void anErrorOffersTheHelpTopicOfItsStatement()
  {
    QFETCH(QString, statement);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α1\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\nΑΡΧΗ\n" + statement +
                           "\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().check->trigger();
    QCOMPARE(f.w().messagePane()->pageText().trimmed(), "Γραμμή 5 • " + message);
    QVERIFY(f.code().hasErrorMarks());
    int line = 0, index = 0;
    f.code().getCursorPosition(&line, &index);
    QCOMPARE(line, 4);
    QVERIFY(f.w().messagePane()->topicOffered());
    QCOMPARE(f.w().messagePane()->topicCaption(), caption);

    // The link stays while its message does, and opens the topic every time.
    const QString topic = f.w().messagePane()->topicPage();
    QVERIFY(!topic.isEmpty());
    for (int click = 0; click < 2; ++click) {
      f.w().helpWindow()->hide();
      f.w().messagePane()->topicButton()->click();
      QVERIFY(f.w().helpWindow()->isVisible());
      QCOMPARE(f.w().helpWindow()->browser()->toPlainText(),
               QTextDocumentFragment::fromHtml(topic).toPlainText());
      QVERIFY(f.w().messagePane()->topicOffered());
    }
  }

  // The check's result brings "Μηνύματα" forward, even when something
  // during the check (here a handler of the re-indentation's text changes)
  // brought another page.
  void theResultOfACheckIsInView()
  {
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    QTabWidget& pages = *f.w().bottomPager();
    connect(&f.code(), &QsciScintilla::textChanged, &pages,
            [&pages] { pages.setCurrentIndex(kConsolePage); });
    f.c().check->trigger();
    QCOMPARE(f.code().text(2), QStringLiteral("  ΓΡΑΨΕ 1\n"));
    QCOMPARE(pages.currentIndex(), int(kMessagesPage));
  }
};

QTEST_MAIN(CheckCommandTest)
#include "check_command_test.moc"
