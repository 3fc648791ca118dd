// Running a program through the window: the run commands and their states,
// the timer, breakpoints in the gutter, the active line, read-only editors
// and the stops.
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include "ide/editor/editor_text.h"
#include "ide/run/run_controller.h"
#include "ide/run/variables_model.h"
#include "ide/run/variables_view.h"
#include "ide/widgets/balloon.h"
#include "ide/window/message_pane.h"
#include "ide/window/status_panels.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

const char* const kCounting =
    "ΠΡΟΓΡΑΜΜΑ Μέτρημα\n"       // 1
    "ΜΕΤΑΒΛΗΤΕΣ\n"              // 2
    "  ΑΚΕΡΑΙΕΣ: ι, σ\n"        // 3
    "ΑΡΧΗ\n"                    // 4
    "  σ <-- 0\n"               // 5
    "  ! άθροισμα\n"            // 6
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"   // 7
    "    σ <-- σ + ι\n"         // 8
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"      // 9
    "  ΓΡΑΨΕ 'Άθροισμα:', σ\n"  // 10
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";       // 11

QString consoleText(MainWindow& w)
{
  return FromEngine(w.session().console.text);
}

bool running(MainWindow& w)
{
  return w.session().run.ExecActive;
}

// The run, pause, run-ignoring-breakpoints and stop commands as offered.
QString offered(const Commands& c)
{
  QString s;
  for (QAction* a : {c.check, c.run, c.pause, c.runNoBreaks, c.stop, c.flowchart})
    s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

}  // namespace

class RunCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void runToTheEnd()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    QCOMPARE(offered(f.c()), QStringLiteral("110101"));
    f.c().run->trigger();
    QVERIFY(running(f.w()));
    QCOMPARE(offered(f.c()), QStringLiteral("001110"));
    QVERIFY(f.code().isReadOnly());
    QVERIFY(f.w().dataEditor()->isReadOnly());
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kConsolePage));
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(consoleText(f.w()), QStringLiteral("Άθροισμα: 6 \n"));
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Η εκτέλεση ολοκληρώθηκε με επιτυχία."));
    QCOMPARE(f.w().statusPanels()->icon(), 88);
    QVERIFY(f.w().messagePane()->pageText().contains("Η εκτέλεση ολοκληρώθηκε με επιτυχία."));
    QCOMPARE(offered(f.c()), QStringLiteral("110101"));
    QVERIFY(!f.code().isReadOnly());
    QCOMPARE(f.code().activeLine(), -1);
  }

  // Each step executes one line; a key that would change the program only
  // explains why it cannot.
  void stepLineByLine()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    f.c().step->trigger();
    QCOMPARE(f.code().activeLine(), 0);
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Βηματική εκτέλεση..."));
    QCOMPARE(offered(f.c()), QStringLiteral("010110"));
    QVERIFY(!f.w().runController().timerActive());
    // 0-based lines; the loop passes its head and its end each time round.
    const QList<int> lines = {1, 2, 3, 4, 6, 7, 8, 6, 7, 8, 6, 7, 8, 6, 9};
    for (int line : lines) {
      f.c().step->trigger();
      QCOMPARE(f.code().activeLine(), line);
    }
    QCOMPARE(f.w().session().symtable2.size(), size_t(3));

    const QString before = f.code().text();
    QTest::keyClicks(&f.code(), "x");
    QCOMPARE(f.code().text(), before);
    QCOMPARE(f.w().balloon()->title(), QStringLiteral("Δεν επιτρέπονται αλλαγές στον κώδικα"));

    f.c().step->trigger();
    QVERIFY(!running(f.w()));
    QCOMPARE(consoleText(f.w()), QStringLiteral("Άθροισμα: 6 \n"));
  }

  void pauseContinueAndStop()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    f.c().step->trigger();
    f.c().pause->trigger();  // pause is offered only while running
    QVERIFY(!f.c().pause->isEnabled());
    f.c().run->trigger();
    QVERIFY(f.w().runController().timerActive());
    f.c().pause->trigger();
    QVERIFY(f.w().session().run.Paused);
    QVERIFY(!f.w().runController().timerActive());
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Παύση εκτέλεσης."));
    QCOMPARE(f.w().statusPanels()->icon(), 36);
    QCOMPARE(offered(f.c()), QStringLiteral("010110"));

    f.c().stop->trigger();
    QVERIFY(!running(f.w()));
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Η εκτέλεση τερματίστηκε από το χρήστη."));
    QVERIFY(f.w().messagePane()->pageText().contains("Η εκτέλεση τερματίστηκε από το χρήστη."));
    QCOMPARE(offered(f.c()), QStringLiteral("110101"));
    QVERIFY(!f.code().isReadOnly());
    QCOMPARE(f.code().activeLine(), -1);
  }

  // A new program stops the run under way first.
  void aNewProgramStopsTheRun()
  {
    WindowFixture f;
    f.dialogs->alwaysNo = true;
    f.code().setEditorText(kCounting);
    f.w().findChild<QSlider*>(QStringLiteral("TAXYTHTA"))->setValue(1);
    f.c().run->trigger();
    QVERIFY(running(f.w()));
    f.c().newProgram->trigger();
    QVERIFY(!running(f.w()));
    QVERIFY(!f.w().runController().timerActive());
    QVERIFY(!f.code().isReadOnly());
    QVERIFY(f.code().isBlank());
  }

  // The delay between ticks follows the speed bar: 2501 - 500 x position ms.
  void theSpeedBarSetsTheInterval()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    auto* speed = f.w().findChild<QSlider*>(QStringLiteral("TAXYTHTA"));
    QVERIFY(speed);
    speed->setValue(1);
    f.c().run->trigger();
    QCOMPARE(f.w().session().run.TimerInterval, 2001);
    speed->setValue(4);
    QCOMPARE(f.w().session().run.TimerInterval, 501);
    f.c().stop->trigger();
  }

  // A click in the gutter sets a breakpoint on a statement line only; the run
  // stops before that line once each time it reaches it.
  void breakpointsInTheGutter()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    emit f.code().gutterClicked(5);  // a comment
    emit f.code().gutterClicked(10);
    emit f.code().gutterClicked(7);
    QCOMPARE(f.code().breakpoints(), (std::set<int>{7, 10}));

    f.c().run->trigger();
    QTRY_COMPARE(f.code().activeLine(), 7);
    QVERIFY(running(f.w()));
    QCOMPARE(FromEngine(f.w().session().symtable2[2].Value), QStringLiteral("0"));  // σ
    QCOMPARE(offered(f.c()), QStringLiteral("010110"));
    f.c().run->trigger();
    QTRY_VERIFY(!f.w().runController().timerActive());
    QCOMPARE(f.code().activeLine(), 7);
    QCOMPARE(FromEngine(f.w().session().symtable2[2].Value), QStringLiteral("1"));

    // Passing over breakpoints until run is chosen again.
    f.c().runNoBreaks->trigger();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(consoleText(f.w()), QStringLiteral("Άθροισμα: 6 \n"));

    // A line inserted above moves the breakpoint with its line.
    f.code().insertAt(QStringLiteral("\n"), 0, 0);
    QCOMPARE(f.code().breakpoints(), (std::set<int>{8, 11}));
  }

  void theBreakpointMenus()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    f.code().setCursorPosition(4, 0);
    emit f.c().breakpointsMenu->aboutToShow();
    QVERIFY(f.c().addBreak->isEnabled());
    QVERIFY(!f.c().removeBreak->isEnabled());
    QVERIFY(!f.c().removeAllBreaks->isEnabled());
    f.c().addBreak->trigger();
    QCOMPARE(f.code().breakpoints(), (std::set<int>{4}));
    emit f.c().breakpointsMenu->aboutToShow();
    QVERIFY(!f.c().addBreak->isEnabled());
    QVERIFY(f.c().removeBreak->isEnabled());
    QVERIFY(f.c().removeAllBreaks->isEnabled());

    f.code().setCursorPosition(5, 0);  // a comment line
    emit f.c().breakpointsMenu->aboutToShow();
    QVERIFY(!f.c().addBreak->isEnabled());
    f.c().addBreak->trigger();
    QCOMPARE(f.code().breakpoints(), (std::set<int>{4}));
    f.c().removeAllBreaks->trigger();
    QVERIFY(f.code().breakpoints().empty());

    // The gutter's own menu acts on the line that was right-clicked.
    auto* gutterMenu = f.w().findChild<QMenu*>(QStringLiteral("GutterPopupMenu"));
    QVERIFY(gutterMenu);
    emit f.code().gutterMenuWanted(7, f.code().mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(gutterMenu->isVisible());
    QVERIFY(f.c().gutterAddBreak->isEnabled());
    QVERIFY(!f.c().gutterRemoveBreak->isEnabled());
    QVERIFY(!f.c().gutterRemoveAllBreaks->isEnabled());
    gutterMenu->close();
    f.c().gutterAddBreak->trigger();
    QCOMPARE(f.code().breakpoints(), (std::set<int>{7}));
    emit f.code().gutterMenuWanted(7, f.code().mapToGlobal(QPoint(5, 5)));
    QVERIFY(!f.c().gutterAddBreak->isEnabled());
    gutterMenu->close();
    f.c().gutterRemoveBreak->trigger();
    QVERIFY(f.code().breakpoints().empty());
  }

  // A run-time error stops the run, shows its message and marks, and leaves
  // the output that led to it on the console.
  void anErrorStopsTheRun()
  {
    WindowFixture f;
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Λάθος\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 0\n  ΓΡΑΨΕ 'πριν'\n"
        "  α <-- 5 DIV α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kMessagesPage));
    QVERIFY(f.w().messagePane()->pageText().trimmed().startsWith("Γραμμή 7"));
    QVERIFY(f.code().hasErrorMarks());
    QCOMPARE(consoleText(f.w()), QStringLiteral("πριν \n"));
    QCOMPARE(offered(f.c()), QStringLiteral("110101"));
    QVERIFY(!f.code().isReadOnly());
  }

  // A check error at the start keeps the run from starting.
  void aCheckErrorKeepsTheRunFromStarting()
  {
    WindowFixture f;
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  ΑΝ 1 > 0\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    QVERIFY(!running(f.w()));
    QVERIFY(f.code().hasErrorMarks());
    QCOMPARE(offered(f.c()), QStringLiteral("110101"));
    QVERIFY(!f.code().isReadOnly());
  }

  void theOutputOptions()
  {
    WindowFixture f;
    f.dialogs->decimals << 3;
    f.c().numberFormat->trigger();
    f.c().writeSeparator->trigger();
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  ΓΡΑΨΕ 5/2, 'x'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(consoleText(f.w()), QStringLiteral("2.500x\n"));
    QCOMPARE(f.dialogs->asked("decimals"), QStringList{"|2"});
  }

  // With "Άντληση δεδομένων" the values come from the data editor; a value
  // of the wrong type stops the run and is selected there.
  void inputFromTheDataEditor()
  {
    WindowFixture f;
    const char* const program =
        "ΠΡΟΓΡΑΜΜΑ Δεδομένα\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\n  ΧΑΡΑΚΤΗΡΕΣ: ό\nΑΡΧΗ\n"
        "  ΔΙΑΒΑΣΕ ό\n  ΔΙΑΒΑΣΕ α, β\n  ΓΡΑΨΕ ό, α + β\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
    f.code().setEditorText(program);
    f.c().dataOption->trigger();
    f.w().dataEditor()->setEditorText("Νίκος Παππάς\n3  4\n");
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(consoleText(f.w()), QStringLiteral("Νίκος Παππάς\n3\n4\nΝίκος Παππάς 7 \n"));

    f.w().dataEditor()->setEditorText("Νίκος\n3 x4\n");
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QVERIFY(f.w().messagePane()->pageText().contains("Σφάλμα στο αρχείο δεδομένων."));
    QCOMPARE(f.w().dataEditor()->selectedText(), QStringLiteral("x4"));
  }

  // ΔΙΑΒΑΣΕ waits at the prompt: the value typed into the console is taken
  // with Enter or "OK"; a value of the wrong type is explained and typed again.
  // Run and step do not go on while the run waits.
  void typedInputThroughTheConsole()
  {
    WindowFixture f;
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Είσοδος\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\n  ΠΡΑΓΜΑΤΙΚΕΣ: β\nΑΡΧΗ\n"
        "  ΓΡΑΨΕ_ 'α ='\n  ΔΙΑΒΑΣΕ α\n  ΓΡΑΨΕ_ 'β ='\n  ΔΙΑΒΑΣΕ β\n  ΓΡΑΨΕ α + β\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    ConsoleView& console = *f.w().console();
    QTRY_VERIFY(console.isWaiting());
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Αναμονή για πληκτρολόγηση δεδομένων..."));
    QCOMPARE(f.w().statusPanels()->icon(), 91);
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kConsolePage));
    auto* ok = f.w().findChild<QPushButton*>(QStringLiteral("EnterKey"));
    QVERIFY(ok && ok->isVisible());
    QTRY_VERIFY(console.hasFocus());
    QCOMPARE(console.toPlainText(), QStringLiteral("α = "));

    f.c().step->trigger();  // no tick while the run waits
    f.c().run->trigger();
    QVERIFY(console.isWaiting());
    QCOMPARE(f.code().activeLine(), 6);

    QTest::keyClicks(&console, "7.5");
    QTest::keyClick(&console, Qt::Key_Return);
    QVERIFY(console.isWaiting());
    QCOMPARE(f.w().balloon()->title(), QStringLiteral("Λάθος τύπος δεδομένων"));
    QVERIFY(f.w().balloon()->text().contains("Δόθηκε : ΠΡΑΓΜΑΤΙΚΗ τιμή"));
    QCOMPARE(console.toPlainText(), QStringLiteral("α = "));

    QTest::keyClicks(&console, "7");
    QTest::keyClick(&console, Qt::Key_Return);
    QTRY_COMPARE(console.toPlainText(), QStringLiteral("α = 7\nβ = "));
    QTRY_VERIFY(console.isWaiting());
    QTest::keyClicks(&console, "2");
    ok->click();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(console.toPlainText(), QStringLiteral("α = 7\nβ = 2\n9 \n"));
    QVERIFY(!ok->isVisible());
    QVERIFY(console.markerShown(0) && console.markerShown(1) && !console.markerShown(2));
  }

  // Stopping while the run waits ends the wait and empties the console.
  void stoppingWhileInputIsAwaited()
  {
    WindowFixture f;
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Στάση\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ 'Δώσε'\n  ΔΙΑΒΑΣΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    QTRY_VERIFY(f.w().console()->isWaiting());
    f.c().stop->trigger();
    QVERIFY(!f.w().console()->isWaiting());
    QCOMPARE(f.w().console()->toPlainText(), QString());
    QVERIFY(!f.w().findChild<QPushButton*>(QStringLiteral("EnterKey"))->isVisible());
    QVERIFY(!f.code().isReadOnly());
  }

  // The variables table follows a procedure call: the procedure's block with
  // its parameter, then the caller's rows alone again with their history.
  void theVariablesTableDuringACall()
  {
    WindowFixture f;
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Κλήση\nΣΤΑΘΕΡΕΣ\n  Ν = 2\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\nΑΡΧΗ\n  κ <-- 5\n"
        "  ΚΑΛΕΣΕ Αύξηση(κ)\n  ΓΡΑΨΕ κ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
        "ΔΙΑΔΙΚΑΣΙΑ Αύξηση(π)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: π\nΑΡΧΗ\n  π <-- π + 2\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
    emit f.code().gutterClicked(14);  // π <-- π + 2
    f.c().run->trigger();
    QTRY_COMPARE(f.code().activeLine(), 14);
    QTableView& view = *f.w().variables();
    QAbstractItemModel& m = *view.model();
    auto cell = [&](int row, int column) { return m.index(row, column).data().toString(); };
    QTRY_COMPARE(m.rowCount(), 5);
    QCOMPARE(cell(0, VariablesModel::kName), QStringLiteral("ΠΡΟΓΡΑΜΜΑ  Κλήση"));
    QVERIFY(view.columnSpan(0, VariablesModel::kName) >= 3);
    QVERIFY(m.index(1, VariablesModel::kName).data(Qt::FontRole).value<QFont>().italic());  // Ν
    QCOMPARE(cell(3, VariablesModel::kName), QStringLiteral("ΔΙΑΔΙΚΑΣΙΑ  Αύξηση(π)"));
    QCOMPARE(cell(4, VariablesModel::kName), QStringLiteral("π"));
    QCOMPARE(cell(4, VariablesModel::kValue), QStringLiteral("5"));
    QCOMPARE(cell(4, VariablesModel::kParam), QStringLiteral("κ"));
    QCOMPARE(m.index(4, VariablesModel::kName).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::blue));
    QVERIFY(view.isColumnHidden(VariablesModel::kParam));

    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(cell(2, VariablesModel::kValue), QStringLiteral("7"));
    QCOMPARE(cell(2, VariablesModel::kHistory), QStringLiteral("5,7"));
    QCOMPARE(f.w().console()->toPlainText(), QStringLiteral("7 \n"));
  }

  // A check empties the variables table (its rows are the run's); a look
  // chosen afterwards finds no header row to draw without its text.
  void aCheckEmptiesTheVariablesTable()
  {
    WindowFixture f;
    f.code().setEditorText(kCounting);
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    QTableView& view = *f.w().variables();
    QCOMPARE(view.model()->rowCount(), 3);
    QVERIFY(view.columnSpan(0, VariablesModel::kName) >= 3);
    f.c().check->trigger();
    f.c().cycleAppearance->trigger();
    QTRY_COMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.columnSpan(0, VariablesModel::kName), 1);

    // After the next run the header row has its text in every look.
    f.c().run->trigger();
    QTRY_VERIFY(!running(f.w()));
    f.c().cycleAppearance->trigger();
    QCOMPARE(view.model()->index(0, VariablesModel::kName).data().toString(),
             QStringLiteral("ΠΡΟΓΡΑΜΜΑ  Μέτρημα"));
    QVERIFY(view.columnSpan(0, VariablesModel::kName) >= 3);
  }

  // At full speed a long run goes on in stretches between which the window
  // answers: pause and stop take effect at once. The loop is far longer than
  // the test waits, however fast the run.
  void aLongRunAnswersPauseAndStop()
  {
    WindowFixture f;
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Μακρύ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, σ\nΑΡΧΗ\n  σ <-- 0\n"
        "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 100000000\n    σ <-- σ + 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    QTest::qWait(300);
    QTimer::singleShot(0, f.c().pause, &QAction::trigger);
    QTRY_VERIFY(f.w().session().run.Paused);
    QVERIFY(running(f.w()));
    QVERIFY(!f.w().runController().timerActive());
    const kyps::Text reached = f.w().session().symtable2[2].Value;
    QTest::qWait(50);
    QCOMPARE(f.w().session().symtable2[2].Value, reached);
    QVERIFY(f.code().activeLine() >= 5);
    f.c().run->trigger();
    QTest::qWait(50);
    QTimer::singleShot(0, f.c().stop, &QAction::trigger);
    QTRY_VERIFY(!running(f.w()));
  }
};

QTEST_MAIN(RunCommandsTest)
#include "run_commands_test.moc"
