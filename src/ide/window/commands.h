#pragma once
// Every command of the main window as a QAction with the caption, access key,
// shortcut, tool-button text and hint that the user sees. A menu item and the
// tool button of the same meaning share one action.
#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace kyps::ide {

struct Commands {
  // "&Πρόγραμμα" and the run tool bar
  QAction* run = nullptr;          // Ektelesi
  QAction* check = nullptr;        // Elegxos
  QAction* step = nullptr;         // Vimatika
  QAction* pause = nullptr;        // Pafsi
  QAction* runNoBreaks = nullptr;  // EktXorisPafsis
  QAction* stop = nullptr;         // Termatismos
  QAction* addBreak = nullptr;
  QAction* removeBreak = nullptr;
  QAction* removeAllBreaks = nullptr;
  QAction* flowchart = nullptr;  // Diagramma
  QAction* review = nullptr;     // ExecReview
  QAction* newProgram = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* print = nullptr;
  QAction* printPreview = nullptr;
  QAction* pageSetup = nullptr;
  QAction* printLineNumbers = nullptr;
  QAction* printNow = nullptr;  // print_tb: prints without a dialog
  QAction* exportWeb = nullptr;
  QAction* exit = nullptr;

  // "&Επεξεργασία" and the edit tool bar
  QAction* cut = nullptr;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* selectAll = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* find = nullptr;
  QAction* replace = nullptr;

  // "Επι&λογές"
  QAction* lineNumbers = nullptr;
  QAction* dataOption = nullptr;
  QAction* fastSubprograms = nullptr;
  QAction* fontBigger = nullptr;
  QAction* fontSmaller = nullptr;
  QAction* fontNormal = nullptr;
  QAction* writeSeparator = nullptr;
  QAction* numberFormat = nullptr;
  QAction* fullScreen = nullptr;
  QAction* folding = nullptr;
  QAction* appearanceWindow = nullptr;

  // "&Βοήθεια" and the tools tool bar
  QAction* help = nullptr;
  QList<QAction*> examples;  // the eleven examples, in menu order
  QAction* onlineExamples = nullptr;
  QAction* site = nullptr;
  QAction* about = nullptr;
  QAction* cycleAppearance = nullptr;  // emfanisi_tb
  QAction* restoreView = nullptr;      // "Επαναφορά", shown in full-screen view

  // The data page's tool bar
  QAction* openData = nullptr;
  QAction* saveData = nullptr;

  // Pop-up menus: their own items, enabled apart from the main ones
  QAction* codeCut = nullptr;
  QAction* codeCopy = nullptr;
  QAction* codePaste = nullptr;
  QAction* codeSelectAll = nullptr;
  QAction* codeUndo = nullptr;
  QAction* codeRedo = nullptr;
  QAction* watchSelection = nullptr;
  QAction* dataCut = nullptr;
  QAction* dataCopy = nullptr;
  QAction* dataPaste = nullptr;
  QAction* dataSelectAll = nullptr;
  QAction* gutterAddBreak = nullptr;  // the program editor's gutter
  QAction* gutterRemoveBreak = nullptr;
  QAction* gutterRemoveAllBreaks = nullptr;
  QAction* consoleCopy = nullptr;
  QAction* consoleSelectAll = nullptr;
  QAction* toolBarCaptions = nullptr;

  // Submenus whose whole entry the command states enable.
  QMenu* breakpointsMenu = nullptr;
  QMenu* printMenu = nullptr;
  QMenu* fontSizeMenu = nullptr;
  QMenu* examplesMenu = nullptr;
};

Commands CreateCommands(QWidget* window);

// Commands that a later part of the window carries out are present with their
// captions and shortcuts but stay disabled until that part marks them wired.
void MarkWired(QAction* action, bool wired = true);
bool IsWired(const QAction* action);
void SetEnabledIfWired(QAction* action, bool enabled);

}  // namespace kyps::ide
