// The main window's inspection: the watch panel through a run, the execution
// review and the array viewers.
#include <QMenu>

#include "ide/editor/code_editor.h"
#include "ide/inspect/array_viewer_window.h"
#include "ide/inspect/review_window.h"
#include "ide/inspect/watch_panel.h"
#include "ide/run/variables_view.h"
#include "ide/window/main_window.h"

namespace kyps::ide {

void MainWindow::connectInspectCommands()
{
  m_review = new ReviewWindow(m_session, *m_dialogs, this);
  m_arrayViewers = std::make_unique<ArrayViewers>(m_session, this);
  connect(m_commands.review, &QAction::triggered, this, &MainWindow::showExecutionReview);
  connect(m_commands.watchSelection, &QAction::triggered, this, &MainWindow::watchSelection);
  // Offered only for a selection that is not blank, checked as the menu opens.
  connect(m_codePopup, &QMenu::aboutToShow, this,
          [this] { m_commands.watchSelection->setEnabled(!m_code->selectedText().trimmed().isEmpty()); });
  QAction* arrays = variables()->arrayViewerAction();
  arrays->setEnabled(true);
  connect(arrays, &QAction::triggered, this, [this] { m_arrayViewers->open(); });
}

void MainWindow::showExecutionReview()
{
  if (!m_commands.review->isEnabled()) return;
  m_review->generate();
}

void MainWindow::watchSelection()
{
  m_rightPager->setCurrentIndex(1);
  m_watches->addExpression(m_code->selectedText());
}

void MainWindow::inspectTickEnded()
{
  m_watches->tickEnded();
  m_arrayViewers->refreshAll();
}

void MainWindow::followRunInInspection(bool wasActive, bool active)
{
  if (active && !wasActive) m_watches->runStarted();
  if (!active && wasActive) {
    if (m_session.run.Completed)
      m_watches->runEnded();
    else
      m_watches->runStopped();
    m_arrayViewers->refreshAll();
  }
  m_watches->applyButtonState();
}

}  // namespace kyps::ide
