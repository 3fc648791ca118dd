// The console widget on a real run: output shown, a prompt and ΔΙΑΒΑΣΕ, the
// typed value confirmed with Enter, and the rules that keep the output and
// the input point where the run put them.
#include "ide/run/console_view.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QTextBlock>
#include <QtTest>
#include <functional>

#include "interp/breakpoints.h"
#include "interp/run_control.h"
#include "support/greek.h"

using namespace kyps;
using namespace kyps::ide;
using kyps::test::G;
using kyps::test::U;

namespace {

constexpr const char* kPrompts =
    "ΠΡΟΓΡΑΜΜΑ Τ\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: α\n"
    "  ΧΑΡΑΚΤΗΡΕΣ: ό\n"
    "ΑΡΧΗ\n"
    "  ΓΡΑΨΕ 'Καλημέρα'\n"
    "  ΓΡΑΨΕ_ 'Δώσε α:'\n"
    "  ΔΙΑΒΑΣΕ α\n"
    "  ΓΡΑΨΕ_ 'Όνομα:'\n"
    "  ΔΙΑΒΑΣΕ ό\n"
    "  ΓΡΑΨΕ α + 1, ό\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";

// Items are not followed by blanks: the prompt ends in a character of its own.
const QString kFirstLine = QStringLiteral("Καλημέρα");
const QString kPrompt = QStringLiteral("Δώσε α:");

// A session whose front end hands the console's notifications to the view,
// as the main window does; the test calls the ticks its timer would.
struct ConsoleRun : FrontEnd {
  ConsoleRun()
  {
    s.ui = this;
    s.console.SeparateItems = false;
    view.resize(520, 220);
    view.show();
  }
  ~ConsoleRun() override { s.ui = &Session::silentFrontEnd(); }

  void consoleChanged() override { view.scheduleSync(); }
  void inputAwaited(bool waiting) override { view.setWaiting(waiting); }
  void balloonShown(BalloonPlace, const Text& title, const Text&, int) override
  {
    balloons << QString::fromStdString(U(title));
  }

  bool start(const char* program)
  {
    s.code = SplitLines(G(program));
    Ektelesi_Action(s);
    return ticks();
  }
  bool ticks()
  {
    for (int n = 0; n < 100000 && s.run.ExecActive && s.run.TimerOn && !s.console.WaitingForInput; ++n)
      ExecTimerTimer(s);
    return s.run.ExecActive;
  }

  // One key per character, as a Greek keyboard gives them (QTest::keyClicks
  // knows Latin-1 only).
  void type(const QString& text)
  {
    for (char32_t cp : text.toUcs4())
      QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, QString::fromUcs4(&cp, 1), Qt::NoModifier);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&view, k, mods); }
  QString line(int n) const { return view.document()->findBlockByNumber(n).text(); }
  QString value(const char* name) const
  {
    for (const StoreRow& row : s.symtable2)
      if (row.Name == G(name)) return QString::fromStdString(U(row.Value));
    return QStringLiteral("(none)");
  }
  // A 0-based line and column of the console, in the viewport.
  QPoint pointAt(int line, int column) const
  {
    QTextCursor c(view.document()->findBlockByNumber(line));
    c.setPosition(c.position() + column);
    return view.cursorRect(c).center();
  }
  void click(int line, int column)
  {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointAt(line, column));
  }
  void drop(int line, int column, const QString& text)
  {
    QMimeData mime;
    mime.setText(text);
    const QPoint at = pointAt(line, column);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &dropped);
  }

  Session s;
  ConsoleView view{s};
  QStringList balloons;
};

}  // namespace

class ConsoleViewTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAndTakesTheWindowsRoles()
  {
    ConsoleRun r;
    QCOMPARE(r.view.objectName(), QStringLiteral("Screen"));
    QCOMPARE(r.view.accessibleName(), QStringLiteral("Οθόνη"));
    QCOMPARE(r.view.contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(r.view.palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(r.view.focusPolicy() & Qt::TabFocus);
  }

  // A fast run changes the console hundreds of times; the view refreshes
  // once, at the next frame.
  void outputIsShownOncePerFrame()
  {
    ConsoleRun r;
    int refreshes = 0;
    connect(&r.view, &QPlainTextEdit::textChanged, [&] { ++refreshes; });
    QVERIFY(
        !r.start("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n"
                 "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 300\n    ΓΡΑΨΕ ι\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    QCOMPARE(r.view.toPlainText(), QString());
    QTRY_COMPARE(r.view.document()->blockCount(), 301);
    QCOMPARE(refreshes, 1);
    QCOMPARE(r.view.toPlainText(), QString::fromStdString(U(r.s.console.text)));
    QCOMPARE(r.view.textCursor().position(), r.view.document()->characterCount() - 1);
  }

  // New output is appended: a selection the user made to copy survives it.
  void outputIsAppendedBelowWhatIsShown()
  {
    ConsoleRun r;
    r.s.code = SplitLines(G("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ 'ένα'\n  ΓΡΑΨΕ 'δύο'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    for (int line = 1; line <= 3; ++line) Vimatika_Action(r.s);
    r.view.syncNow();
    QCOMPARE(r.view.toPlainText(), QStringLiteral("ένα\n"));
    QTextCursor selection(r.view.document());
    selection.setPosition(3, QTextCursor::KeepAnchor);
    r.view.setTextCursor(selection);
    Vimatika_Action(r.s);
    r.view.syncNow();
    QCOMPARE(r.view.toPlainText(), QStringLiteral("ένα\nδύο\n"));
    QCOMPARE(r.view.textCursor().selectedText(), QStringLiteral("ένα"));
  }

  // A long run's oldest lines leave the view as they leave the engine,
  // between refreshes or all before one; a notice above the text says so.
  void linesTheEngineLetGoLeaveTheView()
  {
    for (const int refreshEvery : {997, 0}) {
      ConsoleRun r;
      r.s.code = SplitLines(
          G("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 30000\n    ΓΡΑΨΕ ι\n"
            "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
      Ektelesi_Action(r.s);
      const auto* notice = r.view.findChild<QLabel*>(QStringLiteral("ConsoleCutNotice"));
      QVERIFY(notice && notice->isHidden());
      for (int n = 1; r.s.run.ExecActive && r.s.run.TimerOn; ++n) {
        ExecTimerTimer(r.s);
        if (refreshEvery && n % refreshEvery == 0) r.view.syncNow();
      }
      r.view.syncNow();
      QVERIFY(r.s.console.droppedBytes > 0);
      QCOMPARE(r.view.toPlainText(), QString::fromStdString(U(r.s.console.text)));
      QVERIFY(!notice->isHidden());
    }
  }

  // While a loop writes, the view holds its latest lines alone, so that a
  // frame never lays out tens of thousands of them; paused or at a
  // breakpoint, it holds every line the engine keeps, the input marker on
  // the line the value was typed on.
  void aRunningLoopShowsItsLatestLinesAPauseOrABreakpointAllOfThem()
  {
    ConsoleRun r;
    QVERIFY(r.start("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, ι\nΑΡΧΗ\n  ΓΡΑΨΕ_ 'Δώσε α:'\n  ΔΙΑΒΑΣΕ α\n"
                    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 9000\n    ΓΡΑΨΕ ι\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    r.type("7");
    r.key(Qt::Key_Return);
    for (int line : {2600, 3500, 6000}) {
      while (r.s.run.ExecActive && r.s.console.OutputLine < line) ExecTimerTimer(r.s);
      r.view.syncNow();
      const QString all = QString::fromStdString(U(r.s.console.text));
      QVERIFY(r.view.document()->blockCount() <= 2 * ConsoleView::kLiveLines + 1);
      QVERIFY(r.view.document()->blockCount() > ConsoleView::kLiveLines);
      QVERIFY(all.endsWith(r.view.toPlainText()));
      QVERIFY(!r.view.markerShown(0));
    }
    Pafsi_Action(r.s);
    r.view.syncNow();
    QCOMPARE(r.view.toPlainText(), QString::fromStdString(U(r.s.console.text)));
    QVERIFY(r.view.markerShown(0));
    QVERIFY(!r.view.markerShown(1));

    Ektelesi_Action(r.s);  // on again, and then to a breakpoint
    while (r.s.run.ExecActive && r.s.console.OutputLine < 8000) ExecTimerTimer(r.s);
    r.view.syncNow();
    QVERIFY(r.view.document()->blockCount() <= 2 * ConsoleView::kLiveLines + 1);
    AddBreakpoint(r.s, 7);  // ΓΡΑΨΕ ι
    while (r.s.run.TimerOn) ExecTimerTimer(r.s);
    QVERIFY(r.s.run.ExecActive);
    r.view.syncNow();
    QCOMPARE(r.view.toPlainText(), QString::fromStdString(U(r.s.console.text)));
  }

  // The value typed after the prompt and confirmed with Enter reaches the
  // variable; the run goes on to the next prompt and to its end.
  void typedValuesAreConfirmedWithEnter()
  {
    ConsoleRun r;
    QVERIFY(r.start(kPrompts));
    QVERIFY(r.view.isWaiting());
    QCOMPARE(r.view.toPlainText(), kFirstLine + "\n" + kPrompt);
    QCOMPARE(r.view.textCursor().blockNumber(), 1);
    QCOMPARE(r.view.textCursor().positionInBlock(), kPrompt.size());
    r.type("42");
    QCOMPARE(r.view.typedInput(), QStringLiteral("42"));
    r.key(Qt::Key_Return);
    QCOMPARE(r.value("α"), QStringLiteral("42"));
    QVERIFY(r.ticks());
    QVERIFY(r.view.isWaiting());
    QCOMPARE(r.view.toPlainText(), kFirstLine + "\n" + kPrompt + "42\nΌνομα:");
    QVERIFY(r.view.markerShown(1));
    QVERIFY(!r.view.markerShown(0));
    r.type("Μαρία Π.");
    r.key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!r.ticks());
    QVERIFY(!r.view.isWaiting());
    QCOMPARE(r.value("ό"), QStringLiteral("'Μαρία Π.'"));
    QTRY_COMPARE(r.view.toPlainText(), kFirstLine + "\n" + kPrompt + "42\nΌνομα:Μαρία Π.\n43Μαρία Π.\n");
    QVERIFY(r.view.markerShown(1) && r.view.markerShown(2) && !r.view.markerShown(3));
    QVERIFY(r.balloons.isEmpty());
  }

  // Whatever the user does before typing "7" (after "42" was typed), the
  // output and the input point stay; the typed text is edited only after
  // the prompt.
  void theOutputAndThePromptCannotBeEdited_data()
  {
    QTest::addColumn<std::function<void(ConsoleRun&)>>("action");
    QTest::addColumn<QString>("typed");
    using Act = std::function<void(ConsoleRun&)>;
    QTest::newRow("Home goes to the prompt") << Act([](ConsoleRun& r) { r.key(Qt::Key_Home); }) << "742";
    QTest::newRow("Left stops at the prompt") << Act([](ConsoleRun& r) {
      for (int i = 0; i < 5; ++i) r.key(Qt::Key_Left);
    }) << "742";
    QTest::newRow("Up stays on the input line") << Act([](ConsoleRun& r) { r.key(Qt::Key_Up); }) << "427";
    QTest::newRow("Ctrl+Home") << Act([](ConsoleRun& r) { r.key(Qt::Key_Home, Qt::ControlModifier); })
                               << "427";
    QTest::newRow("a click on the output") << Act([](ConsoleRun& r) { r.click(0, 3); }) << "427";
    QTest::newRow("a click on the prompt") << Act([](ConsoleRun& r) { r.click(1, 2); }) << "742";
    QTest::newRow("a click between the digits") << Act([](ConsoleRun& r) { r.click(1, 8); }) << "472";
    QTest::newRow("Backspace stops at the prompt") << Act([](ConsoleRun& r) {
      for (int i = 0; i < 4; ++i) r.key(Qt::Key_Backspace);
    }) << "7";
    QTest::newRow("Ctrl+Backspace") << Act([](ConsoleRun& r) {
      r.key(Qt::Key_Backspace, Qt::ControlModifier);
    }) << "7";
    QTest::newRow("Delete on a selection of the output") << Act([](ConsoleRun& r) {
      QTextCursor output(r.view.document());
      output.setPosition(4, QTextCursor::KeepAnchor);
      r.view.setTextCursor(output);
      r.key(Qt::Key_Delete);
      QCOMPARE(r.view.textCursor().selectedText(), QStringLiteral("Καλη"));
    }) << "427";
    QTest::newRow("Delete on everything selected") << Act([](ConsoleRun& r) {
      r.view.selectAll();
      r.key(Qt::Key_Delete);
    }) << "7";
    QTest::newRow("Backspace on the prompt selected with Shift+Home") << Act([](ConsoleRun& r) {
      r.key(Qt::Key_Home, Qt::ShiftModifier);
      r.key(Qt::Key_Backspace);
    }) << "7";
    QTest::newRow("a drop on the output is refused")
        << Act([](ConsoleRun& r) { r.drop(0, 2, "5"); }) << "427";
    QTest::newRow("a drop between the digits") << Act([](ConsoleRun& r) { r.drop(1, 8, "5"); }) << "4572";
    QTest::newRow("a paste of one line") << Act([](ConsoleRun& r) {
      QGuiApplication::clipboard()->setText("5\n");
      r.view.paste();
    }) << "4257";
    QTest::newRow("a paste of two lines is refused") << Act([](ConsoleRun& r) {
      QGuiApplication::clipboard()->setText("5\n6");
      r.key(Qt::Key_V, Qt::ControlModifier);
    }) << "427";
  }
  void theOutputAndThePromptCannotBeEdited()
  {
    QFETCH(std::function<void(ConsoleRun&)>, action);
    QFETCH(QString, typed);
    ConsoleRun r;
    QVERIFY(r.start(kPrompts));
    r.type("42");
    action(r);
    r.type("7");
    QCOMPARE(r.view.typedInput(), typed);
    QCOMPARE(r.line(0), kFirstLine);
    QCOMPARE(r.line(1), kPrompt + typed);
    QCOMPARE(r.view.document()->blockCount(), 2);
    QCOMPARE(r.s.console.OutputLine, 1);
    QCOMPARE(r.s.console.OutputColumn, kPrompt.size());
  }

  // A refused value goes from the console, the balloon says why, and the run
  // waits for another.
  void refusedInputIsTypedAgain_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("left");
    QTest::newRow("a real for an integer") << "7.5"
                                           << "Λάθος τύπος δεδομένων"
                                           << "";
    QTest::newRow("nothing") << ""
                             << "Αναμένονται δεδομένα"
                             << "";
    // The engine cannot hold it: the text stays for the user to correct.
    QTest::newRow("outside the code page") << "4☺"
                                           << "Μη-έγκυρος χαρακτήρας"
                                           << "4☺";
  }
  void refusedInputIsTypedAgain()
  {
    QFETCH(QString, typed);
    QFETCH(QString, balloon);
    QFETCH(QString, left);
    ConsoleRun r;
    QVERIFY(r.start(kPrompts));
    r.type(typed);
    r.key(Qt::Key_Return);
    QCOMPARE(r.balloons, QStringList{balloon});
    QVERIFY(r.view.isWaiting() && r.s.console.WaitingForInput);
    QCOMPARE(r.view.typedInput(), left);
    QCOMPARE(r.view.document()->blockCount(), 2);
    QCOMPARE(r.value("α"), QString());
    r.key(Qt::Key_Backspace);
    r.key(Qt::Key_Backspace);
    r.type("7");
    r.key(Qt::Key_Return);
    QCOMPARE(r.value("α"), QStringLiteral("7"));
  }

  void theInputMarkerBlinksWhileInputIsAwaited()
  {
    ConsoleRun r;
    QVERIFY(r.start(kPrompts));
    QVERIFY(r.view.markerShown(1));
    QTRY_VERIFY_WITH_TIMEOUT(!r.view.markerShown(1), 3 * ConsoleView::kBlinkMs);
    QTRY_VERIFY_WITH_TIMEOUT(r.view.markerShown(1), 3 * ConsoleView::kBlinkMs);
  }

  // Without a ΔΙΑΒΑΣΕ the console is only read: keys change nothing; the
  // user's stop empties it, typed text and all.
  void withoutInputTheConsoleIsOnlyRead()
  {
    ConsoleRun r;
    QVERIFY(!r.start("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ 'έξοδος'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    QTRY_COMPARE(r.view.toPlainText(), QStringLiteral("έξοδος\n"));
    r.type("1");
    r.key(Qt::Key_Return);
    r.key(Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText("5");
    r.view.paste();
    QCOMPARE(r.view.toPlainText(), QStringLiteral("έξοδος\n"));

    QVERIFY(r.start(kPrompts));
    r.type("42");
    Termatismos_Action(r.s);
    QVERIFY(!r.view.isWaiting());
    QCOMPARE(r.view.typedInput(), QString());
    QTRY_COMPARE(r.view.toPlainText(), QString());
  }
};

QTEST_MAIN(ConsoleViewTest)
#include "console_view_test.moc"
