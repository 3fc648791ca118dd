// The flowchart command and what links the chart window to the program
// editor: the line of a block pointed at, and the line a run has reached.
#include <QApplication>
#include <QFileInfo>

#include "flowchart/flowchart.h"
#include "ide/editor/code_editor.h"
#include "ide/files/file_commands.h"
#include "ide/flowchart/flowchart_window.h"
#include "ide/window/main_window.h"

namespace kyps::ide {

void MainWindow::connectFlowchart()
{
  m_flowchart = new FlowchartWindow(*m_dialogs, this);
  connect(m_flowchart, &FlowchartWindow::lineEntered, this, [this](int line) {
    if (chartMatchesProgram()) m_code->setHoverLine(line - 1);
  });
  connect(m_flowchart, &FlowchartWindow::lineLeft, this, [this] { m_code->setHoverLine(-1); });
  connect(m_flowchart, &FlowchartWindow::hidden, this, [this] {
    activateWindow();
    focusProgramEditor();
  });
}

// The chart is built twice: with the window's font, so that every text fits
// its block on the screen, and with the engine's own measures, for the SVG
// that the command line writes too.
void MainWindow::showFlowchart()
{
  if (!checkProgram()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  flowchart::Flowchart chart = flowchart::BuildFlowchart(m_session, m_flowchart->metrics());
  flowchart::Flowchart picture = flowchart::BuildFlowchart(m_session);
  m_chartProgramEdits = m_programEdits;
  m_flowchart->setPictureName(QFileInfo(m_files->currentFile()).completeBaseName());
  m_flowchart->showChart(std::move(chart), std::move(picture), m_session.code);
  m_code->setHoverLine(-1);
  QApplication::restoreOverrideCursor();
}

void MainWindow::showRunLineInChart()
{
  if (m_flowchart && m_flowchart->isVisible())
    m_flowchart->showRunLine(m_session.run.ExecActive && chartMatchesProgram() ? m_pendingActiveLine : 0);
}

}  // namespace kyps::ide
