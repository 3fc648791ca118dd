/*
 * Builds the menu bar, the four tool bars and the context menus from one Commands set. Each
 * QAction is shared between a menu entry and a tool bar button, so their enabled and checked state
 * stays in step. The helpers take a list of actions in which a null entry stands for a separator.
 * Tool bar buttons get their object names only after the bar is filled, because widgetForAction
 * finds a button only once its action is on the bar.
 */
#include "ide/window/menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QToolButton>

#include "ide/window/caption_tool_bar.h"
#include "ide/window/commands.h"

namespace kyps::ide {
namespace {

// Adds a titled menu to the bar and adds the items in order, with a null item giving a separator.
QMenu* addMenu(QMenuBar* bar, const char* title, std::initializer_list<QAction*> items)
{
  QMenu* menu = bar->addMenu(QString::fromUtf8(title));
  for (QAction* item : items) {
    if (item)
      menu->addAction(item);
    else
      menu->addSeparator();
  }
  return menu;
}

// Creates a captioned bar that may dock at the top or at either side but not at the bottom, and
// docks it at the top. Null items become separators.
CaptionToolBar* addToolBar(QMainWindow* window, const char* caption, const char* name,
                           std::initializer_list<QAction*> items)
{
  auto* bar = new CaptionToolBar(QString::fromUtf8(caption), window);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea | Qt::RightToolBarArea);
  bar->setIconSize(QSize(24, 24));
  for (QAction* item : items) {
    if (item)
      bar->addAction(item);
    else
      bar->addSeparator();
  }
  window->addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

// Does nothing if the action has no button on this bar.
void nameButton(QToolBar* bar, QAction* action, const char* name)
{
  if (QWidget* button = bar->widgetForAction(action)) button->setObjectName(QString::fromLatin1(name));
}

// The menu is a child of parent, so Qt deletes it along with the parent.
QMenu* popup(QWidget* parent, const char* name, const QList<QAction*>& actions)
{
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->addActions(actions);
  return menu;
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, const Commands& c)
{
  // The program menu groups the run commands, the breakpoints submenu, the views, the file
  // commands, printing and exit, with separator lines between groups.
  QMenu* program = addMenu(bar, "&Πρόγραμμα", {c.run, c.check, c.step, c.pause, c.runNoBreaks, c.stop});
  program->addMenu(c.breakpointsMenu);
  program->addSeparator();
  program->addActions({c.flowchart, c.review});
  program->addSeparator();
  program->addActions({c.newProgram, c.open, c.save, c.saveAs});
  program->addSeparator();
  program->addMenu(c.printMenu);
  program->addAction(c.exportWeb);
  program->addSeparator();
  program->addAction(c.exit);

  // The nullptr entries split the clipboard, undo and search commands into groups.
  addMenu(bar, "&Επεξεργασία",
          {c.cut, c.copy, c.paste, c.selectAll, nullptr, c.undo, c.redo, nullptr, c.find, c.replace});

  QMenu* options = addMenu(bar, "Επι&λογές", {c.lineNumbers, c.dataOption, c.fastSubprograms});
  options->addMenu(c.fontSizeMenu);
  options->addActions({c.writeSeparator, c.numberFormat, c.fullScreen, c.folding});
  options->addSeparator();
  options->addAction(c.appearanceWindow);

  QMenu* help = addMenu(bar, "&Βοήθεια", {c.help});
  help->addMenu(c.examplesMenu);
  help->addActions({c.site, c.about});

  // The restore-view action sits directly on the menu bar, as a clickable item beside the menus.
  bar->addAction(c.restoreView);
}

ToolBars BuildToolBars(QMainWindow* window, const Commands& c)
{
  // Value-initialised, so every pointer starts null.
  ToolBars bars{};
  bars.run = addToolBar(window, "Εκτέλεση", "EktelesiToolBar", {c.run, c.check});
  // The speed slider is a child of the run bar. It runs from 1 to 5, starts at 5 and moves one
  // notch per page step. It is added after run and check and before the stepping buttons.
  bars.speed = new QSlider(Qt::Horizontal, bars.run);
  bars.speed->setObjectName(QStringLiteral("TAXYTHTA"));
  bars.speed->setRange(1, 5);
  bars.speed->setValue(5);
  bars.speed->setPageStep(1);
  bars.speed->setTickPosition(QSlider::TicksBelow);
  bars.speed->setToolTip(QStringLiteral("Ταχύτητα εκτέλεσης "));
  bars.speed->setAccessibleName(QStringLiteral("Ταχύτητα εκτέλεσης"));
  bars.run->addWidget(bars.speed);
  bars.run->addActions({c.step, c.pause, c.runNoBreaks, c.stop});
  // Names are set only once every action is on the bar.
  nameButton(bars.run, c.run, "Ektelesi_tb");
  nameButton(bars.run, c.check, "Elegxos_tb");
  nameButton(bars.run, c.step, "Vimatika_tb");
  nameButton(bars.run, c.pause, "Pafsi_tb");
  nameButton(bars.run, c.runNoBreaks, "EktXorisPafsis_tb");
  nameButton(bars.run, c.stop, "Termatismos_tb");

  bars.program = addToolBar(window, "Πρόγραμμα", "ProgrammaToolBar",
                            {c.flowchart, c.review, nullptr, c.newProgram, c.open, c.save, c.printNow});
  nameButton(bars.program, c.flowchart, "Diagramma_tb");
  nameButton(bars.program, c.review, "ExecReview_tb");
  nameButton(bars.program, c.newProgram, "new_tb");
  nameButton(bars.program, c.open, "open_tb");
  nameButton(bars.program, c.save, "save_tb");
  nameButton(bars.program, c.printNow, "print_tb");

  bars.edit =
      addToolBar(window, "Επεξεργασία", "EpeksergasiaToolBar", {c.cut, c.copy, c.paste, c.undo, c.redo});
  nameButton(bars.edit, c.cut, "cut_tb");
  nameButton(bars.edit, c.copy, "copy_tb");
  nameButton(bars.edit, c.paste, "paste_tb");
  nameButton(bars.edit, c.undo, "undo_tb");
  nameButton(bars.edit, c.redo, "redo_tb");

  bars.tools =
      addToolBar(window, "Βοηθητικά", "VoithitikaToolBar", {c.help, c.site, c.cycleAppearance, c.about});
  nameButton(bars.tools, c.help, "help_tb");
  nameButton(bars.tools, c.site, "site_tb");
  nameButton(bars.tools, c.cycleAppearance, "emfanisi_tb");
  nameButton(bars.tools, c.about, "plirofories_tb");
  return bars;
}

QMenu* BuildCodePopup(QWidget* parent, const Commands& c)
{
  // The code editor menu holds the clipboard commands, then undo and redo, then an entry that
  // watches the selection.
  QMenu* menu = popup(parent, "CodePopupMenu", {c.codeCut, c.codeCopy, c.codePaste, c.codeSelectAll});
  menu->addSeparator();
  menu->addActions({c.codeUndo, c.codeRedo});
  menu->addSeparator();
  menu->addAction(c.watchSelection);
  return menu;
}

QMenu* BuildDataPopup(QWidget* parent, const Commands& c)
{
  return popup(parent, "DataPopupMenu", {c.dataCut, c.dataCopy, c.dataPaste, c.dataSelectAll});
}

QMenu* BuildConsolePopup(QWidget* parent, const Commands& c)
{
  return popup(parent, "ScreenPopupMenu", {c.consoleCopy, c.consoleSelectAll});
}

QMenu* BuildGutterPopup(QWidget* parent, const Commands& c)
{
  return popup(parent, "GutterPopupMenu", {c.gutterAddBreak, c.gutterRemoveBreak, c.gutterRemoveAllBreaks});
}

QMenu* BuildToolBarPopup(QWidget* parent, const Commands& c)
{
  // A single entry: the captions option whose checked state updateToolBarLook reads.
  return popup(parent, "ToolbarPopupMenu", {c.toolBarCaptions});
}

}  // namespace kyps::ide
