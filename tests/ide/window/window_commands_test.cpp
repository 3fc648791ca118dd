// The main window's command rules: what is enabled when, the clipboard and
// edit commands by focus, font size, full-screen view, the appearance cycle,
// and the ways a pupil reaches every command without a mouse.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "ide/editor/find_dialogs.h"
#include "ide/run/variables_model.h"
#include "ide/run/variables_view.h"
#include "ide/window/caption_tool_bar.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

// Flattens a menu tree depth first: each action comes before the actions of its own submenu, and
// submenus of submenus are walked too, so a command nested at any depth counts as being in a menu.
QList<QAction*> menuActions(const QList<QAction*>& actions)
{
  QList<QAction*> all;
  for (QAction* a : actions) {
    all << a;
    if (a->menu()) all << menuActions(a->menu()->actions());
  }
  return all;
}

// Polls until focus sits on the widget or on any descendant of it, so a widget that passes its
// focus to an inner child still passes; on timeout QTRY_VERIFY fails the calling test from inside
// this helper.
void focus(QWidget* w)
{
  w->setFocus();
  QTRY_VERIFY(QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget()));
}

// Greek text as the keyboard types it, a key press per character.
void type(QWidget* w, const QString& text)
{
  // Sends only key presses carrying the character as event text, with Key_Space for a blank and
  // Key_unknown for anything else, so Greek letters reach the editor as typed text rather than
  // through a key code.
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Press, w, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
}

}  // namespace

// Each slot builds its own WindowFixture, so no window, clipboard command state or undo history
// carries over from one test to the next.
class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Starts from an empty, saved program: no text command is enabled, open is, and newProgram is
  // not.
  void programTextCommandsFollowTheText()
  {
    WindowFixture f;
    const QList<QAction*> textCommands = {f.c().check,
                                          f.c().flowchart,
                                          f.c().save,
                                          f.c().saveAs,
                                          f.c().find,
                                          f.c().replace,
                                          f.c().codeSelectAll,
                                          f.c().run,
                                          f.c().step,
                                          f.c().runNoBreaks,
                                          f.c().breakpointsMenu->menuAction()};
    // These two stay disabled whether or not there is program text.
    const QList<QAction*> laterCommands = {f.c().printNow, f.c().exportWeb};
    for (QAction* a : textCommands + laterCommands) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(!f.c().newProgram->isEnabled());
    QVERIFY(f.c().open->isEnabled());
    QVERIFY(f.files().isSaved());

    // The editor must have focus first, or keyClicks would type into nothing.
    focus(&f.code());
    QTest::keyClicks(&f.code(), "x");
    for (QAction* a : textCommands) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : laterCommands) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(f.c().newProgram->isEnabled());
    QVERIFY(!f.files().isSaved());

    // Deleting the only character disables the text commands again, but newProgram stays enabled
    // once the text has been changed.
    QTest::keyClick(&f.code(), Qt::Key_Backspace);
    for (QAction* a : textCommands) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(f.c().newProgram->isEnabled());
  }

  void selectionAndDataCommands()
  {
    WindowFixture f;
    f.code().setEditorText("ΑΒΓ");
    f.code().setSelection(0, 0, 0, 2);
    for (QAction* a : {f.c().copy, f.c().cut, f.c().codeCopy, f.c().codeCut}) QVERIFY(a->isEnabled());
    f.code().setCursorPosition(0, 1);
    for (QAction* a : {f.c().copy, f.c().cut, f.c().codeCopy, f.c().codeCut}) QVERIFY(!a->isEnabled());

    f.w().dataEditor()->setEditorText("5\n7");
    QVERIFY(f.c().saveData->isEnabled());
    QVERIFY(f.c().dataSelectAll->isEnabled());
    f.w().dataEditor()->selectAll();
    QVERIFY(f.c().dataCopy->isEnabled());
    // Text of only blanks and a line break counts as empty data, so saving and selecting it are
    // disabled.
    f.w().dataEditor()->setEditorText("  \n ");
    QVERIFY(!f.c().saveData->isEnabled());
    QVERIFY(!f.c().dataSelectAll->isEnabled());

    f.w().console()->setPlainText("1 2 3");
    f.w().console()->selectAll();
    QVERIFY(f.c().consoleCopy->isEnabled());
    // A console selection alone enables the general copy, though the program editor has no
    // selection.
    QVERIFY(f.c().copy->isEnabled());
  }

  void pasteFollowsTheClipboard()
  {
    WindowFixture f;
    QGuiApplication::clipboard()->setText("ΓΡΑΨΕ 1");
    // Polled with QTRY so the check does not depend on whether the enabled state changes inside
    // setText or later through the event loop.
    for (QAction* a : {f.c().paste, f.c().codePaste, f.c().dataPaste}) QTRY_VERIFY(a->isEnabled());
    QGuiApplication::clipboard()->clear();
    for (QAction* a : {f.c().paste, f.c().codePaste, f.c().dataPaste}) QTRY_VERIFY(!a->isEnabled());
  }

  // Which area each command acts on, by the focus.
  void clipboardCommandsByFocus()
  {
    WindowFixture f;
    CodeEditor& data = *f.w().dataEditor();
    QPlainTextEdit& console = *f.w().console();
    f.w().setDataOption(true);
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ");
    data.setEditorText("δεδομένα");
    console.setPlainText("οθόνη");
    QClipboard* clipboard = QGuiApplication::clipboard();

    focus(&console);
    console.selectAll();
    // The console is output only: cut leaves its text whole, while copy still puts the selection
    // on the clipboard.
    f.c().cut->trigger();
    QCOMPARE(console.toPlainText(), QStringLiteral("οθόνη"));
    f.c().copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("οθόνη"));

    focus(&data);
    // Cutting "δεδο" from "δεδομένα" leaves "μένα"; paste brings it back, select all stays in the
    // focused data editor, and undo takes back only the paste, leaving the program text untouched.
    data.setSelection(0, 0, 0, 4);
    f.c().cut->trigger();
    QCOMPARE(data.text(), QStringLiteral("μένα"));
    QCOMPARE(clipboard->text(), QStringLiteral("δεδο"));
    f.c().paste->trigger();
    QCOMPARE(data.text(), QStringLiteral("δεδομένα"));
    f.c().selectAll->trigger();
    QCOMPARE(data.selectedText(), QStringLiteral("δεδομένα"));
    QVERIFY(data.hasFocus());
    f.c().undo->trigger();
    QCOMPARE(data.text(), QStringLiteral("μένα"));
    QCOMPARE(f.code().text(), QStringLiteral("ΠΡΟΓΡΑΜΜΑ"));

    focus(&f.code());
    f.code().setSelection(0, 0, 0, 4);
    f.c().codeCopy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("ΠΡΟΓ"));
    f.c().codeCut->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΡΑΜΜΑ"));

    // With none of the three focused nothing happens.
    focus(f.w().bottomPager()->tabBar());
    // A different clipboard text, so a paste into the wrong area would show in the texts checked
    // below.
    clipboard->setText("άλλο");
    f.c().paste->trigger();
    f.c().selectAll->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΡΑΜΜΑ"));
    QCOMPARE(data.text(), QStringLiteral("μένα"));
    QVERIFY(!f.code().hasSelectedText());
  }

  // Pasted and typed text: tabs become blanks, the arrow becomes "<--", and a
  // character the code page cannot hold stays visible.
  void pastedAndTypedTextFollowsTheCodePage()
  {
    WindowFixture f;
    focus(&f.code());
    QGuiApplication::clipboard()->setText("\tα ← 1 ☺");
    f.c().paste->trigger();
    QTest::sendKeyEvent(QTest::Press, &f.code(), Qt::Key_unknown, QStringLiteral("←"), Qt::NoModifier);
    // The tab becomes two blanks, the pasted arrow and the typed arrow each become "<--", and ☺
    // stays as it is: "\tα ← 1 ☺" plus a typed ← gives "  α <-- 1 ☺<--".
    QCOMPARE(f.code().text(), QStringLiteral("  α <-- 1 ☺<--"));
  }

  void findAndReplace()
  {
    WindowFixture f;
    f.code().setEditorText("ΓΡΑΨΕ α\nγραψε α\nα <-- αα");
    f.code().setCursorPosition(0, 0);
    QVERIFY(FindNext(f.code(), {"ΓΡΑΨΕ", false, true, true}));
    QVERIFY(!FindNext(f.code(), {"ΓΡΑΨΕ", false, true, true}));
    // Only the three lone "α" are replaced; "αα" is left alone, so these options match whole words
    // only, and one undo takes back all three replacements.
    QCOMPARE(ReplaceAll(f.code(), {"α", true, false, true}, "β"), 3);
    QCOMPARE(f.code().text(), QStringLiteral("ΓΡΑΨΕ β\nγραψε β\nβ <-- αα"));
    f.code().undo();
    QCOMPARE(f.code().text(), QStringLiteral("ΓΡΑΨΕ α\nγραψε α\nα <-- αα"));
  }

  // Undo goes back a word or a line of typing at a time, and takes back a
  // command that changed many lines (the check's re-indentation) at once.
  void undoStepsAsAPersonExpects()
  {
    WindowFixture f;
    focus(&f.code());
    // Each line is typed and ended with Return; the last line gets no Return, so the text has no
    // trailing line break.
    for (const char* line : {"ΠΡΟΓΡΑΜΜΑ Α", "ΑΡΧΗ", "ΓΡΑΨΕ 1", "ΓΡΑΨΕ 2"}) {
      type(&f.code(), QString::fromUtf8(line));
      QTest::keyClick(&f.code(), Qt::Key_Return);
    }
    type(&f.code(), QStringLiteral("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    const QString typed = QStringLiteral("ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\nΓΡΑΨΕ 1\nΓΡΑΨΕ 2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    QCOMPARE(f.code().text(), typed);
    // The check re-indents the two body lines by two blanks each.
    f.c().check->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΓΡΑΨΕ 1\n  ΓΡΑΨΕ 2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    // Focus is given back because undo acts on the focused area.
    focus(&f.code());
    const QStringList steps = {
        typed,                                  // the re-indentation, at once
        "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\nΓΡΑΨΕ 1\nΓΡΑΨΕ 2",  // the last line
        "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\nΓΡΑΨΕ 1\nΓΡΑΨΕ",    // " 2"
        "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\nΓΡΑΨΕ 1",           // the line's first word
    };
    for (const QString& step : steps) {
      f.c().undo->trigger();
      QCOMPARE(f.code().text(), step);
    }
    // A program opened or begun anew is not undone into the one before it.
    f.code().setEditorText("ΑΡΧΗ");
    f.c().undo->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΑΡΧΗ"));
  }

  void fontSize()
  {
    WindowFixture f;
    f.c().fontBigger->trigger();
    QCOMPARE(f.code().fontPointSize(), 11);
    // Twelve steps down from 11 would go below zero; the size stops at 1.
    for (int i = 0; i < 12; ++i) f.c().fontSmaller->trigger();
    QCOMPARE(f.code().fontPointSize(), 1);
    f.c().fontNormal->trigger();
    // The normal size is 10 and applies to the data editor as well.
    QCOMPARE(f.code().fontPointSize(), 10);
    QCOMPARE(f.w().dataEditor()->fontPointSize(), 10);
  }

  void fullScreenConsole()
  {
    WindowFixture f;
    f.c().fullScreen->trigger();
    QVERIFY(f.w().isFullScreenConsole());
    QVERIFY(f.c().restoreView->isVisible());
    QVERIFY(f.c().fullScreen->isChecked());
    for (CaptionToolBar* bar : f.w().toolBars()) QVERIFY(!bar->isVisible());
    QVERIFY(f.w().console()->isVisible());

    // The hint of "Επαναφορά", shown while the status bar is hidden, goes
    // with the full-screen view instead of covering the status texts.
    QStatusTipEvent tip(f.c().restoreView->statusTip() + "x");
    QApplication::sendEvent(&f.w(), &tip);
    f.c().restoreView->trigger();
    QVERIFY(!f.w().isFullScreenConsole());
    QCOMPARE(f.w().statusBar()->currentMessage(), QString());
    QVERIFY(!f.c().restoreView->isVisible());
    // Restoring lands on the console page and gives the console focus.
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kConsolePage));
    QVERIFY(f.w().bottomPager()->currentWidget()->isAncestorOf(f.w().console()));
    QTRY_VERIFY(f.w().console()->hasFocus());

    f.c().fullScreen->trigger();
    // The command toggles: a second trigger leaves full-screen view.
    f.c().fullScreen->trigger();
    QVERIFY(!f.w().isFullScreenConsole());
  }

  // At start the side pane shows a name, a value of 12 characters and a type
  // in full; the columns fit them once a run has filled the table, and the
  // user's splitter position stays through the run.
  void theSidePaneShowsAWholeRow()
  {
    WindowFixture f;
    f.w().resize(1600, 900);
    f.w().start();
    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ Π\nΜΕΤΑΒΛΗΤΕΣ\n  ΧΑΡΑΚΤΗΡΕΣ: Αποτέλεσμα\nΑΡΧΗ\n  Αποτέλεσμα <-- 'Νικόλαος Π'\n"
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    // The splitter is found by its object name.
    auto* splitter = f.w().findChild<QSplitter*>(QStringLiteral("VerSplitter"));
    const QList<int> atStart = splitter->sizes();
    f.c().run->trigger();
    // Waits until the run has ended before reading the table.
    QTRY_VERIFY(!f.w().session().run.ExecActive);
    VariablesView& table = *f.w().variables();
    QCOMPARE(table.model()->index(1, VariablesModel::kValue).data().toString(),
             QStringLiteral("'Νικόλαος Π'"));
    int columns = 0;
    // Sums the widths of every column from 0 to kType; they must fit the viewport, so there is
    // nothing to scroll horizontally.
    for (int c = 0; c <= VariablesModel::kType; ++c) columns += table.columnWidth(c);
    QVERIFY2(columns <= table.viewport()->width(), qPrintable(QString::number(columns)));
    QCOMPARE(table.horizontalScrollBar()->maximum(), 0);
    // The run must not move the splitter from where it was at start.
    QCOMPARE(splitter->sizes(), atStart);

    // A position the user chose stays through a second run.
    splitter->setSizes({1000, 500});
    const QList<int> chosen = splitter->sizes();
    f.c().run->trigger();
    QTRY_VERIFY(!f.w().session().run.ExecActive);
    QCOMPARE(splitter->sizes(), chosen);
  }

  void appearanceCycle()
  {
    WindowFixture f;
    QCOMPARE(f.w().theme(), Theme::Office2003Silver);
    f.c().cycleAppearance->trigger();
    QCOMPARE(f.w().theme(), Theme::Office2003Olive);
    f.c().cycleAppearance->trigger();
    QCOMPARE(f.w().theme(), Theme::Office2003Classic);
    // In the Classic appearance the line-numbers item shows no icon in its menu; back at Silver it
    // does.
    QVERIFY(!f.c().lineNumbers->isIconVisibleInMenu());
    // From Classic, third in the cycle, five more steps come back to Silver, so the cycle has
    // seven appearances: 2 + 5 = 7, which wraps to 0.
    for (int i = 0; i < 5; ++i) f.c().cycleAppearance->trigger();
    QCOMPARE(f.w().theme(), Theme::Office2003Silver);
    QVERIFY(f.c().lineNumbers->isIconVisibleInMenu());
  }

  void toolBarCaptionsAndDocks()
  {
    WindowFixture f;
    for (CaptionToolBar* bar : f.w().toolBars()) QVERIFY(bar->captionShown());
    f.c().toolBarCaptions->trigger();
    for (CaptionToolBar* bar : f.w().toolBars()) QVERIFY(!bar->captionShown());
    f.c().toolBarCaptions->trigger();
    CaptionToolBar* run = f.w().toolBars().first();
    // Docked on the left, a tool bar hides its caption even with captions turned on, and its
    // buttons show icons only.
    f.w().addToolBar(Qt::LeftToolBarArea, run);
    QVERIFY(!run->captionShown());
    auto* button = qobject_cast<QToolButton*>(run->widgetForAction(f.c().run));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }

  // Every tool button's command is in a menu or has a shortcut; the two that
  // are not (immediate printing, the appearance cycle) have menu items of the
  // same purpose.
  void everyCommandHasAKeyboardPath()
  {
    WindowFixture f;
    const QList<QAction*> inMenus = menuActions(f.w().menuBar()->actions());
    const QList<QAction*> sameInMenus = {f.c().printNow, f.c().cycleAppearance};
    for (QToolBar* bar : f.w().findChildren<QToolBar*>()) {
      for (QAction* a : bar->actions()) {
        // Separators, the two exceptions and widget actions (embedded controls) need no keyboard
        // path here.
        if (a->isSeparator() || sameInMenus.contains(a) || qobject_cast<QWidgetAction*>(a)) continue;
        QVERIFY2(inMenus.contains(a) || !a->shortcut().isEmpty(), qPrintable(a->iconText()));
      }
    }
    // Every top-level menu's text must carry an "&" mnemonic, so Alt opens it from the keyboard.
    for (QAction* a : f.w().menuBar()->actions())
      if (a->menu()) QVERIFY2(a->text().contains('&'), qPrintable(a->text()));

    // The editors keep Tab for indentation; Ctrl+Tab leaves them.
    focus(&f.code());
    // Ctrl+Tab must move focus out of the editor without inserting anything, so the editor stays
    // blank.
    QTest::keyClick(&f.code(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(!f.code().hasFocus());
    QVERIFY(f.code().isBlank());
  }

  void everyControlHasAnAccessibleName()
  {
    WindowFixture f;
    for (QWidget* w : f.w().findChildren<QWidget*>()) {
      // Qt's own internal widgets and the children of tab bars and item views are skipped.
      if (w->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(w->parentWidget()) ||
          qobject_cast<QAbstractItemView*>(w->parentWidget()))
        continue;
      QString name = w->accessibleName();
      // A button's visible text counts as its name.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) name += b->text();
      const bool needsName = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
                             qobject_cast<QTabWidget*>(w) || qobject_cast<QSlider*>(w) ||
                             qobject_cast<QToolBar*>(w);
      // Only controls of the listed kinds that are visible within the window must have a name; the
      // failure message gives the class and object name.
      if (needsName && w->isVisibleTo(&f.w()))
        QVERIFY2(!name.isEmpty(),
                 qPrintable(w->metaObject()->className() + QStringLiteral(" ") + w->objectName()));
    }
  }
};

// QTEST_MAIN creates the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
