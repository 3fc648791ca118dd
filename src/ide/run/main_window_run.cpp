// Running a program from the window: the run commands, the execution timer,
// breakpoints in the gutter, the active line and what the run shows.
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "ide/editor/check_command.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"
#include "ide/run/console_view.h"
#include "ide/run/run_controller.h"
#include "ide/run/variables_panel.h"
#include "ide/run/variables_view.h"
#include "ide/widgets/balloon.h"
#include "ide/window/command_states.h"
#include "ide/window/main_window.h"
#include "ide/window/menus.h"
#include "interp/breakpoints.h"
#include "interp/console.h"
#include "interp/run_control.h"

namespace kyps::ide {

void MainWindow::connectRunCommands()
{
  const Commands& c = m_commands;
  // For a checkable action, triggered(bool) hands the slot its checked state, as the separator and
  // fast-subprogram handlers use.
  auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
  // A run's start re-indents the program: one undo step.
  on(c.run, [this] {
    const UndoStep reindentation(*m_code);
    // When prepareRun refuses, no engine action is started, but the undo step still closes as the
    // handler ends.
    if (prepareRun()) Ektelesi_Action(m_session);
  });
  on(c.step, [this] {
    const UndoStep reindentation(*m_code);
    if (prepareRun()) Vimatika_Action(m_session);
  });
  on(c.runNoBreaks, [this] {
    const UndoStep reindentation(*m_code);
    if (prepareRun()) EktXorisPafsis_Action(m_session);
  });
  on(c.pause, [this] { Pafsi_Action(m_session); });
  on(c.stop, [this] { Termatismos_Action(m_session); });
  on(c.fastSubprograms, [this](bool checked) { SetFastSubprograms(m_session, checked); });
  on(c.writeSeparator, [this](bool checked) { m_session.console.SeparateItems = checked; });
  on(c.numberFormat, [this] {
    // An empty answer (the dialog was cancelled) leaves the decimals as they are.
    if (const auto decimals = m_dialogs->askRealDecimals(m_session.console.RealDecimals))
      SetRealDecimals(m_session, *decimals);
  });
  // The button confirms exactly as the Enter key does in the console.
  connect(m_enterKey, &QPushButton::clicked, m_console, &ConsoleView::confirmInput);
  connect(m_speed, &QSlider::valueChanged, this, [this](int position) { SetSpeed(m_session, position); });

  connect(m_run, &RunController::ticksDone, this, [this] {
    // When a stretch of ticks ends and the timer has stopped, the last active line shows now
    // instead of waiting for the frame timer.
    if (!m_run->timerActive()) showPendingActiveLine();
  });
  // Started only by setActiveLine, so many line changes within one frame end in one editor update.
  m_frame.setSingleShot(true);
  connect(&m_frame, &QTimer::timeout, this, &MainWindow::showPendingActiveLine);
  connect(m_code, &CodeEditor::editRefused, this, [this] {
    // A refused edit gets a balloon only while a run is active.
    if (m_session.run.ExecActive)
      m_balloon->showAt(m_code, QStringLiteral("Δεν επιτρέπονται αλλαγές στον κώδικα"),
                        QStringLiteral("...όσο είναι σε εξέλιξη η εκτέλεση του προγράμματος."), 0);
  });
  connectBreakpointCommands();
}

// A run starts from what the editors hold now; a run under way goes on.
bool MainWindow::prepareRun()
{
  if (m_session.run.ExecActive) return true;
  // On failure false is returned, so none of the three run commands reaches the engine.
  if (!TakeEditorText(m_session, m_code->text())) return false;
  m_session.dataText = ToEngine(m_data->text()).text;
  m_session.breakpoints = m_code->breakpoints();
  return true;
}

void MainWindow::applyRunState()
{
  const RunCommands& run = m_session.commands;
  const Commands& c = m_commands;
  const bool notBlank = !m_code->isBlank();
  // Check, flowchart and both run commands also need a program that is not blank. Pause and stop
  // follow the engine's flags alone.
  SetEnabledIfWired(c.check, run.check && notBlank);
  SetEnabledIfWired(c.flowchart, run.flowchart && notBlank);
  SetEnabledIfWired(c.run, run.run && notBlank);
  SetEnabledIfWired(c.runNoBreaks, run.runIgnoringBreakpoints && notBlank);
  SetEnabledIfWired(c.review, run.review);
  c.pause->setEnabled(run.pause);
  c.stop->setEnabled(run.stop);
  const bool active = m_session.run.ExecActive;
  // Only on the change into a run does the right pager switch to the run's page and fit the
  // variable columns, so the user can switch away during the run.
  if (active && !m_runShown) {
    m_rightPager->setCurrentIndex(1);
    variables()->fitColumns();
  }
  if (active) m_console->scheduleSync();  // paused, stepping or at a breakpoint, it shows every line kept
  // When a run ends, the console and the variables are refreshed at once instead of at the next
  // frame.
  if (!active && m_runShown) {
    m_console->syncNow();
    variables()->refreshNow();
    variables()->fitColumns();
  }
  // Called before m_runShown takes the new state, so it sees both the previous and the current
  // state.
  followRunInInspection(m_runShown, active);
  m_runShown = active;
  m_code->setRunning(active);
  m_data->setRunning(active);
  if (!active) showPendingActiveLine();
}

// During a stretch of ticks the active line moves thousands of times a
// second; the editor shows where it stands once a frame.
void MainWindow::setActiveLine(int line)
{
  m_pendingActiveLine = line;
  // Outside a stretch of ticks, every change shows at once.
  if (!m_run->ticking()) {
    showPendingActiveLine();
    return;
  }
  // The first change in a frame starts the timer. Later ones only replace the pending line, and
  // the newest one shows when it fires.
  if (!m_frame.isActive()) m_frame.start(kFrameMs);
}

void MainWindow::showPendingActiveLine()
{
  m_frame.stop();
  m_code->setActiveLine(m_pendingActiveLine - 1);
  showRunLineInChart();
}

void MainWindow::showConsolePage()
{
  // In full screen the bottom pager keeps its page.
  if (!m_fullScreen) m_bottomPager->setCurrentIndex(kConsolePage);
}

void MainWindow::showBalloon(BalloonPlace place, const QString& title, const QString& text, int icon)
{
  if (place == BalloonPlace::Variables)
    variables()->showBalloon(title, text, icon);
  else
    m_balloon->showAt(m_console, title, text, icon);
}

void MainWindow::showConsole()
{
  m_console->scheduleSync();
}

// The console takes the focus while it waits; afterwards the program editor
// has it back, until the next ΔΙΑΒΑΣΕ.
void MainWindow::awaitInput(bool waiting)
{
  m_console->setWaiting(waiting);
  m_enterKey->setVisible(waiting);
  // Focus goes back to the program editor only while the run is still active.
  if (!waiting && m_session.run.ExecActive) m_code->setFocus();
}

VariablesView* MainWindow::variables() const
{
  return m_variables->view();
}

void MainWindow::showVariables()
{
  variables()->scheduleRefresh();
}

void MainWindow::selectVariables(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
  variables()->select(firstRow, lastRow, firstColumn, lastColumn);
}

// position is 1-based in the data text, which keeps the editor's line ends.
void MainWindow::selectData(int position, int length)
{
  // Scintilla counts characters from a byte position, so multi-byte characters are handled. With
  // position 3, start is where the third character begins, and end lies length characters after
  // it.
  const long start =
      m_data->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, 0L, static_cast<long>(position - 1));
  const long end =
      m_data->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, start, static_cast<long>(length));
  // A negative end leaves an empty selection at start.
  m_data->SendScintilla(QsciScintilla::SCI_SETSEL, start, end < 0 ? start : end);
}

// ---- breakpoints -----------------------------------------------------------

void MainWindow::connectBreakpointCommands()
{
  const Commands& c = m_commands;
  auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
  // Built once; its add and remove items are enabled anew for each line before it shows.
  m_gutterPopup = BuildGutterPopup(this, c);
  connect(m_code, &CodeEditor::gutterClicked, this, [this](int line) {
    // Taken before the click is handled, so the engine judges the line by the editor's current
    // text and breakpoints.
    takeBreakpoints();
    CodeGutterClick(m_session, line);
  });
  connect(m_code, &CodeEditor::gutterMenuWanted, this, [this](int line, const QPoint& at) {
    // Kept for the popup's add and remove actions, which run after the menu closes.
    m_gutterLine = line;
    const Commands& c = m_commands;
    offerBreakpointCommands(line, {c.gutterAddBreak, c.gutterRemoveBreak, c.gutterRemoveAllBreaks});
    showPopup(m_gutterPopup, at);
  });
  connect(c.breakpointsMenu, &QMenu::aboutToShow, this, [this] {
    const Commands& c = m_commands;
    // Enabled each time the menu opens, for the line the caret stands on.
    offerBreakpointCommands(caretLine(), {c.addBreak, c.removeBreak, c.removeAllBreaks});
  });
  on(c.gutterAddBreak, [this] { changeBreakpoint(m_gutterLine, true); });
  on(c.gutterRemoveBreak, [this] { changeBreakpoint(m_gutterLine, false); });
  on(c.addBreak, [this] { changeBreakpoint(caretLine(), true); });
  on(c.removeBreak, [this] { changeBreakpoint(caretLine(), false); });
  // Both remove-all actions, from the gutter popup and from the menu, do the same.
  for (QAction* all : {c.gutterRemoveAllBreaks, c.removeAllBreaks})
    on(all, [this] { RemoveAllBreakpoints(m_session); });
}

// The engine judges a line by the editor's text as it is now.
void MainWindow::takeBreakpoints()
{
  // During a run the session keeps the code the run started with; only the breakpoints are taken
  // again.
  if (!m_session.run.ExecActive) m_session.code = ToEngineLines(m_code->text()).lines;
  m_session.breakpoints = m_code->breakpoints();
}

void MainWindow::offerBreakpointCommands(int line, const BreakpointItems& items)
{
  takeBreakpoints();
  const BreakpointMenu offer = BreakpointMenuFor(m_session, line);
  items.add->setEnabled(offer.add);
  items.remove->setEnabled(offer.remove);
  items.removeAll->setEnabled(offer.removeAll);
}

void MainWindow::changeBreakpoint(int line, bool add)
{
  takeBreakpoints();
  if (add)
    AddBreakpoint(m_session, line);
  else
    RemoveBreakpoint(m_session, line);
}

void MainWindow::showBreakpoints()
{
  m_code->setBreakpoints(m_session.breakpoints);
}

int MainWindow::caretLine() const
{
  int line = 0, index = 0;
  // Only the line is used; the column in index is discarded.
  m_code->getCursorPosition(&line, &index);
  return line;
}

}  // namespace kyps::ide
