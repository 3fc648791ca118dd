/*
 * Forwards each engine notification the FrontEnd interface defines to the MainWindow it was built
 * with, so the engine never calls the window directly. Texts coming from the engine pass through
 * FromEngine before the window sees them. Most calls go straight to a window method. The status
 * icon, text and progress go to the window's status panels, and timer requests go to its run
 * controller. The adapter keeps no state of its own beyond the window reference, so the order of
 * calls is whatever the engine issues.
 */
#include "ide/window/window_front_end.h"

#include "ide/editor/editor_text.h"
#include "ide/window/main_window.h"
#include "ide/run/run_controller.h"
#include "ide/window/status_panels.h"

namespace kyps::ide {

void WindowFrontEnd::messagePageWritten(const Text& html)
{
  m_window.showMessagePage(FromEngine(html));
}

void WindowFrontEnd::helpTopicOffered(const Text& caption, const Text& page)
{
  m_window.offerHelpTopic(FromEngine(caption), FromEngine(page));
}

void WindowFrontEnd::messagesPageWanted()
{
  m_window.showMessagesPage();
}

void WindowFrontEnd::errorMarked(const ErrorMark& mark)
{
  // The ErrorMark is unpacked here, so the window only ever sees its four plain fields: line,
  // column, length and whether to underline.
  m_window.showErrorMark(mark.line, mark.column, mark.length, mark.underline);
}

void WindowFrontEnd::errorMarksCleared()
{
  m_window.clearErrorMarks();
}

void WindowFrontEnd::editorLineReplaced(int index, const Text& text)
{
  m_window.replaceEditorLine(index, FromEngine(text));
}

void WindowFrontEnd::activeLineChanged(int line)
{
  m_window.setActiveLine(line);
}

void WindowFrontEnd::editorFocusWanted()
{
  m_window.focusProgramEditor();
}

void WindowFrontEnd::statusIconChanged(int icon)
{
  // The three status notifications reach the panel object the window exposes, not the window
  // itself.
  m_window.statusPanels()->setIcon(icon);
}

void WindowFrontEnd::statusTextChanged(const Text& text)
{
  m_window.statusPanels()->setText(FromEngine(text));
}

void WindowFrontEnd::progressChanged(int percent, bool visible)
{
  m_window.statusPanels()->setProgress(percent, visible);
}

void WindowFrontEnd::timerWanted(bool on, int intervalMs)
{
  // The engine's timer request is handed on unchanged to the run controller, which owns the timing
  // of a run.
  m_window.runController().timerWanted(on, intervalMs);
}

void WindowFrontEnd::runStateChanged()
{
  // The window is only told that the run state changed, with no details, and reads whatever it
  // needs to show from elsewhere.
  m_window.applyRunState();
}

void WindowFrontEnd::breakpointsChanged()
{
  m_window.showBreakpoints();
}

void WindowFrontEnd::consolePageWanted()
{
  m_window.showConsolePage();
}

void WindowFrontEnd::consoleChanged()
{
  m_window.showConsole();
}

void WindowFrontEnd::inputAwaited(bool waiting)
{
  m_window.awaitInput(waiting);
}

void WindowFrontEnd::balloonShown(BalloonPlace place, const Text& title, const Text& text, int icon)
{
  m_window.showBalloon(place, FromEngine(title), FromEngine(text), icon);
}

void WindowFrontEnd::dataSelected(int position, int length)
{
  m_window.selectData(position, length);
}

void WindowFrontEnd::variablesChanged()
{
  m_window.showVariables();
}

void WindowFrontEnd::variablesSelected(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
  m_window.selectVariables(firstRow, lastRow, firstColumn, lastColumn);
}

void WindowFrontEnd::traceLine(const Text& line)
{
  m_window.appendTraceLine(FromEngine(line));
}

}  // namespace kyps::ide
