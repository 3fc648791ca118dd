/*
 * Builds the export window and the print commands around one page source, then wires the main
 * window's export and print actions to them. Both ask that same lambda for the page, so each
 * command renders the editor's text as it is at that moment. The full-screen view is left before
 * exporting, and before any print command that finds a printer.
 */
#include "ide/export/export_commands.h"

#include <QAction>
#include <QMenu>

#include "ide/editor/code_editor.h"
#include "ide/export/export_window.h"
#include "ide/export/printing.h"
#include "ide/export/program_page.h"
#include "ide/window/commands.h"

namespace kyps::ide {

ExportCommands::ExportCommands(QWidget* window, const Commands& c, CodeEditor& program, Dialogs& dialogs,
                               std::function<void()> leaveFullScreen)
{
  // The lambda holds the editor by reference, so the editor must outlive both the window and the
  // print commands that keep a copy of it.
  auto page = [&program](bool numbered) { return ProgramPage(program, numbered); };
  m_window = new ExportWindow(page, window);
  m_print = std::make_unique<PrintCommands>(window, dialogs, page);
  // The print commands start from the numbering action's current check state, and the toggled
  // connection below keeps them in step with it afterwards.
  m_print->setLineNumbers(c.printLineNumbers->isChecked());

  for (QAction* a : {c.print, c.printPreview, c.pageSetup, c.printLineNumbers}) {
    MarkWired(a);
    a->setEnabled(true);
  }
  for (QAction* a : {c.printNow, c.exportWeb, c.printMenu->menuAction()}) MarkWired(a);

  QObject::connect(c.exportWeb, &QAction::triggered, m_window, [this, leaveFullScreen] {
    leaveFullScreen();
    m_window->exportProgram();
  });
  QObject::connect(c.printLineNumbers, &QAction::toggled, m_window,
                   [this](bool on) { m_print->setLineNumbers(on); });
  m_print->setPreparation(leaveFullScreen);
  // Turns a PrintCommands member pointer into a slot, so each of the four print actions calls its
  // own method through m_print.
  auto printCommand = [this](void (PrintCommands::*command)()) {
    return [this, command] { (m_print.get()->*command)(); };
  };
  QObject::connect(c.print, &QAction::triggered, m_window, printCommand(&PrintCommands::printWithDialog));
  QObject::connect(c.printNow, &QAction::triggered, m_window, printCommand(&PrintCommands::printNow));
  QObject::connect(c.printPreview, &QAction::triggered, m_window, printCommand(&PrintCommands::preview));
  QObject::connect(c.pageSetup, &QAction::triggered, m_window, printCommand(&PrintCommands::pageSetup));
}

ExportCommands::~ExportCommands() = default;

}  // namespace kyps::ide
