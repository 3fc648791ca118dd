/*
 * Builds the main window and wires its editors, pages and actions to the session of the open
 * program. The constructor creates the commands and layout first, then the helpers (edit, file,
 * run, find, export and minor windows), and only then connects signals to them. start() does the
 * steps that need the window on screen: offering a recovery copy, opening the command-line file,
 * setting command states, welcome page and theme. The session reaches the window through
 * m_session.ui, which points at the WindowFrontEnd; the destructor switches it to the silent front
 * end before teardown. Most command states move through the Apply* helpers whenever text,
 * selection or clipboard change.
 */
#include "ide/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>

#include "ide/editor/check_command.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/edit_commands.h"
#include "ide/editor/editor_text.h"
#include "ide/editor/find_dialogs.h"
#include "ide/export/export_commands.h"
#include "ide/files/dialogs.h"
#include "ide/files/file_commands.h"
#include "ide/files/file_format.h"
#include "ide/files/recovery_copy.h"
#include "ide/help/debug_page.h"
#include "ide/help/help_window.h"
#include "ide/help/minor_windows.h"
#include "ide/inspect/array_viewer_window.h"
#include "ide/inspect/review_window.h"
#include "ide/inspect/watch_panel.h"
#include "ide/run/console_view.h"
#include "ide/run/run_controller.h"
#include "ide/run/variables_view.h"
#include "ide/widgets/balloon.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/command_states.h"
#include "ide/window/menus.h"
#include "ide/window/message_pane.h"
#include "ide/window/status_panels.h"
#include "ide/window/window_front_end.h"
#include "interp/console.h"
#include "interp/run_control.h"
#include "interp/variable_store.h"
#include "report/pages.h"
#include "report/reporter.h"

// The icons are compiled into this static library; a program that links it
// registers them before the first window needs them.
static void initIcons()
{
  Q_INIT_RESOURCE(ide);
}

namespace kyps::ide {

// A null dialogs argument gets QtDialogs parented to this window; members are initialised in
// declaration order, so the session exists before the front end that refers to the window.
MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      m_frontEnd(std::make_unique<WindowFrontEnd>(*this)),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this))
{
  initIcons();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(WindowTitleFor({}));
  // From here on the session's notifications land in this window's methods through the front end.
  m_session.ui = m_frontEnd.get();
  m_commands = CreateCommands(this);
  // The editors and console start null, so every step that takes them (edit commands, find
  // dialogs, connections) follows the layout and tool-bar setup.
  setupLayout();
  setupToolBars();
  BuildMenuBar(menuBar(), m_commands);
  m_codePopup = BuildCodePopup(this, m_commands);
  m_dataPopup = BuildDataPopup(this, m_commands);
  m_consolePopup = BuildConsolePopup(this, m_commands);
  m_status = new StatusPanels(statusBar());
  m_help = new HelpWindow(this);
  m_edit = std::make_unique<EditCommands>(m_code, m_console, m_data);
  // FileCommands must exist before connectEditors, which connects its slots and signals, and
  // before start(), which builds the recovery copy around it.
  m_files = std::make_unique<FileCommands>(*this, *m_dialogs);
  m_run = new RunController(m_session, this);
  m_balloon = new Balloon(this);
  // The same editor gets two dialogs; the second flag makes one a find dialog and the other a
  // replace dialog.
  m_findDialog = new FindDialog(*m_code, false, this);
  m_replaceDialog = new FindDialog(*m_code, true, this);
  connectEditors();
  connectCommands();
  connectRunCommands();
  connectLanguageAids();
  m_export = std::make_unique<ExportCommands>(this, m_commands, *m_code, *m_dialogs,
                                              [this] { setFullScreenConsole(false); });
  connectFlowchart();
  connectInspectCommands();
  // Sets the paste commands from the clipboard as it is now; later clipboard changes reach them
  // through the connection in connectEditors.
  ApplyClipboard(m_commands);
  m_minor = new MinorWindows(*this, *m_help);
  m_bottomPager->setCurrentIndex(kMessagesPage);
  // Ctrl+Tab leaves the editors, which keep Tab for indentation.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
          [this] { focusNextChild(); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this), &QShortcut::activated,
          this, [this] { focusPreviousChild(); });
  // The window starts in the silver theme before it is shown; start() applies it again.
  setTheme(Theme::Office2003Silver);
}

// The widgets and the timer that read the session go before it does (the
// window's children would otherwise outlive its members).
MainWindow::~MainWindow()
{
  // Anything the session reports during teardown goes to the silent front end, not to a
  // half-destroyed window.
  m_session.ui = &Session::silentFrontEnd();
  delete m_run;
  m_arrayViewers->closeAll();
  delete takeCentralWidget();
}

void MainWindow::start(const QString& commandLineFile, const QString& recoveryFolder)
{
  // Recovery starts first so that a copy left by a crashed window is offered before anything else
  // is loaded.
  startRecovery(recoveryFolder);
  const std::optional<RecoveredText> recovered = m_recovery->offerOrphan();
  // A recovered copy wins: the command-line file is then not opened at all.
  if (!recovered && !commandLineFile.isEmpty()) m_files->openAtStartUp(commandLineFile);
  ApplyProgramTextState(m_commands, !m_code->isBlank());
  // A new program is offered only when there is text to replace.
  m_commands.newProgram->setEnabled(!m_code->isBlank());
  // Whatever start-up loaded counts as saved.
  m_files->setSaved(true);
  if (recovered) {
    // restore runs after setSaved(true), so whatever saved state it sets is the one that remains.
    m_files->restore(*recovered);
    m_recovery->update();  // the offered copy is gone: the text must not wait for a pause
  }
  DisplayWelcome(m_session);
  // Passing through another theme means each value setTheme applies changes once more now that the
  // window is shown, ending in silver.
  setTheme(Theme::Office2003Blue);
  setTheme(Theme::Office2003Silver);
  fitSidePane();
  focusProgramEditor();
}

// ---- wiring -----------------------------------------------------------------

void MainWindow::startRecovery(const QString& folder)
{
  m_recovery = std::make_unique<RecoveryCopy>(*m_dialogs, folder);
  // The first function snapshots the file name, program and data texts; the second says a copy is
  // needed when the program is unsaved or the data were edited and are not blank.
  m_recovery->setSource(
      {[this] {
         return RecoveredText{m_files->currentFile(), m_code->text(), m_data->text()};
       },
       [this] { return !m_files->isSaved() || (m_data->isModified() && !m_data->isBlank()); }});
  connect(m_code, &QsciScintilla::textChanged, m_recovery.get(), &RecoveryCopy::noteChange);
  connect(m_data, &QsciScintilla::textChanged, m_recovery.get(), &RecoveryCopy::noteChange);
  // Only the change to saved triggers an immediate update; edits reach the copy through
  // noteChange.
  connect(m_files.get(), &FileCommands::savedChanged, m_recovery.get(), [this](bool saved) {
    if (saved) m_recovery->update();
  });
}

void MainWindow::connectEditors()
{
  // Each program edit bumps m_programEdits, so chartMatchesProgram turns false until the chart is
  // built again.
  connect(m_code, &QsciScintilla::textChanged, this, [this] {
    ++m_programEdits;
    ApplyProgramTextChange(m_commands, !m_code->isBlank());
    // A run's own re-indentation changes the text; checking and charting
    // stay off until the run ends.
    if (m_session.run.ExecActive) {
      SetEnabledIfWired(m_commands.check, false);
      SetEnabledIfWired(m_commands.flowchart, false);
    }
    m_files->markModified();
  });
  connect(m_code, &QsciScintilla::selectionChanged, this,
          [this] { ApplyProgramSelection(m_commands, m_code->hasSelectedText()); });
  connect(m_code, &CodeEditor::touched, this, &MainWindow::userTouchedProgram);
  connect(m_code, &CodeEditor::filesDropped, m_files.get(), &FileCommands::dropFiles);
  connect(m_code, &CodeEditor::popupMenuWanted, this, [this](const QPoint& p) { showPopup(m_codePopup, p); });

  connect(m_data, &QsciScintilla::textChanged, this,
          [this] { ApplyDataText(m_commands, !m_data->isBlank()); });
  connect(m_data, &QsciScintilla::selectionChanged, this,
          [this] { ApplyDataSelection(m_commands, m_data->hasSelectedText()); });
  connect(m_data, &CodeEditor::popupMenuWanted, this, [this](const QPoint& p) { showPopup(m_dataPopup, p); });

  connect(m_console, &QPlainTextEdit::copyAvailable, this,
          [this](bool yes) { ApplyConsoleSelection(m_commands, yes); });
  connect(m_console, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // Worked out on each request: select-all is offered only outside a run and when the console
    // has text.
    m_commands.consoleSelectAll->setEnabled(!m_session.run.ExecActive && !IsBlank(m_console->toPlainText()));
    showPopup(m_consolePopup, m_console->mapToGlobal(p));
  });

  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { ApplyClipboard(m_commands); });
  // Opening the data page focuses the data editor; the console takes the focus only while it waits
  // for input.
  connect(m_bottomPager, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == kDataPage) m_data->setFocus();
    if (page == kConsolePage && m_console->isWaiting()) m_console->setFocus();
  });
  // A topic chosen in the message pane opens its page in the help window.
  connect(m_messages, &MessagePane::topicChosen, m_help, &HelpWindow::showPage);
  connect(m_files.get(), &FileCommands::savedChanged, m_status, &StatusPanels::setSaved);
}

void MainWindow::connectCommands()
{
  const Commands& c = m_commands;
  // this is the connection's context, so every action connection ends with the window; lambdas
  // taking a bool receive the action's checked state.
  auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };

  on(c.check, [this] { checkProgram(); });
  on(c.flowchart, [this] { showFlowchart(); });
  on(c.newProgram, [this] { m_files->newProgram(); });
  on(c.open, [this] { m_files->open(); });
  on(c.save, [this] { m_files->save(); });
  on(c.saveAs, [this] { m_files->saveAs(); });
  on(c.exit, [this] { close(); });
  on(c.openData, [this] { m_files->openData(); });
  on(c.saveData, [this] { m_files->saveData(); });
  // i is captured by value, so each example item opens its own index.
  for (int i = 0; i < c.examples.size(); ++i) on(c.examples[i], [this, i] { m_files->openExample(i); });

  // The menu, program-popup and data-popup items all go to the same EditCommands, which was given
  // the program editor, console and data editor.
  on(c.copy, [this] { m_edit->copy(); });
  on(c.cut, [this] { m_edit->cut(); });
  on(c.paste, [this] { m_edit->paste(); });
  on(c.selectAll, [this] { m_edit->selectAll(); });
  on(c.undo, [this] { m_edit->undo(); });
  on(c.redo, [this] { m_edit->redo(); });
  on(c.codeCut, [this] { m_edit->cut(); });
  on(c.codeCopy, [this] { m_edit->copy(); });
  on(c.codePaste, [this] { m_edit->paste(); });
  on(c.codeSelectAll, [this] { m_edit->selectAll(); });
  on(c.codeUndo, [this] { m_edit->undo(); });
  on(c.codeRedo, [this] { m_edit->redo(); });
  on(c.dataCut, [this] { m_edit->cut(); });
  on(c.dataCopy, [this] { m_edit->copy(); });
  on(c.dataPaste, [this] { m_edit->paste(); });
  on(c.dataSelectAll, [this] { m_edit->selectAll(); });
  // The console's items act on the console directly, not through EditCommands.
  on(c.consoleCopy, [this] { m_console->copy(); });
  on(c.consoleSelectAll, [this] { m_console->selectAll(); });
  on(c.find, [this] { m_findDialog->present(); });
  on(c.replace, [this] { m_replaceDialog->present(); });

  on(c.lineNumbers, [this](bool shown) { m_code->setLineNumbersShown(shown); });
  on(c.dataOption, [this](bool checked) { setDataOption(checked); });
  on(c.fontBigger, [this] { m_code->setFontPointSize(m_code->fontPointSize() + 1); });
  on(c.fontSmaller, [this] {
    // The size never drops below 1: at 1 this item does nothing.
    if (m_code->fontPointSize() > 1) m_code->setFontPointSize(m_code->fontPointSize() - 1);
  });
  on(c.fontNormal, [this] { m_code->setFontPointSize(CodeEditor::kNormalPointSize); });
  on(c.fullScreen, [this] { setFullScreenConsole(!m_fullScreen); });
  on(c.restoreView, [this] { setFullScreenConsole(false); });
  on(c.cycleAppearance, [this] { setTheme(NextTheme(m_theme)); });
}

void MainWindow::showPopup(QMenu* menu, const QPoint& globalPos)
{
  menu->popup(globalPos);
}

// The tool-bar menu of the docks; QMainWindow deletes it once it is closed.
QMenu* MainWindow::createPopupMenu()
{
  return BuildToolBarPopup(this, m_commands);
}

// The first key press or click in the program editor after an error clears
// its marks and the status texts.
void MainWindow::userTouchedProgram()
{
  // Only the first touch after an error does the work; during a run, or once the marks are
  // cleared, it returns at once.
  if (m_session.run.ExecActive || m_session.error.marksCleared) return;
  clearErrorMarks();
  m_code->setActiveLine(-1);
  m_status->setText({});
  // Icon 0 has no picture in IconFileFor, so the status icon goes blank.
  m_status->setIcon(0);
  m_session.error.marksCleared = true;
}

// ---- services for the file commands -----------------------------------------

void MainWindow::stopRunIfActive()
{
  // Ends the run only when one is active; otherwise nothing happens.
  if (m_session.run.ExecActive) Termatismos_Action(m_session);
}

// Another program: nothing of the last run's inspection remains.
void MainWindow::clearExecutionReview()
{
  m_session.commands.review = false;
  m_commands.review->setEnabled(false);
  m_review->clearPage();
  m_watches->clearValues();
}

void MainWindow::setDataOption(bool on)
{
  m_session.run.DataOption = on;  // a run under way reads its next value by the option as it is then
  {
    // The blocker stops the action from signalling its own check change while this call already
    // does the work.
    const QSignalBlocker block(m_commands.dataOption);
    m_commands.dataOption->setChecked(on);
  }
  if (on) {
    m_bottomPager->setTabEnabled(kDataPage, true);
    m_bottomPager->setCurrentIndex(kDataPage);
    // Saving the data is offered only when the data editor has text.
    m_commands.saveData->setEnabled(!m_data->isBlank());
    m_data->setFocus();
    return;
  }
  // The pager leaves the data page before its tab is disabled, landing on the console.
  if (m_bottomPager->currentIndex() == kDataPage) m_bottomPager->setCurrentIndex(kConsolePage);
  m_bottomPager->setTabEnabled(kDataPage, false);
}

void MainWindow::resetDataOption()
{
  // The data and console are emptied before the option is turned off and the tab disabled.
  m_data->setEditorText({});
  ClearConsole(m_session);
  setDataOption(false);
}

void MainWindow::resetErrorState()
{
  ClearError(m_session);
  setFullScreenConsole(false);
}

void MainWindow::programReplaced()
{
  clearExecutionReview();
  ClearVariableStore(m_session);
  variables()->refreshNow();
  // Status text empty and icon 0, as after a touch that clears an error.
  SetStatus(m_session, {}, 0);
}

void MainWindow::applyWindowTitle(const QString& programFile)
{
  setWindowTitle(WindowTitleFor(programFile));
}

// ---- engine notifications ---------------------------------------------------

// Every page leaves the full-screen view first.
void MainWindow::showMessagePage(const QString& html)
{
  setFullScreenConsole(false);
  m_messages->showPage(html);
}

void MainWindow::showMessagesPage()
{
  setFullScreenConsole(false);
  m_bottomPager->setCurrentIndex(kMessagesPage);
}

void MainWindow::offerHelpTopic(const QString& caption, const QString& page)
{
  m_messages->offerTopic(caption, page);
}

void MainWindow::showErrorMark(int line, int column, int length, bool underline)
{
  setFullScreenConsole(false);
  m_code->markErrorLine(line - 1);
  if (underline) m_code->underline(line - 1, column - 1, length);
  m_code->setCursorPosition(line - 1, 0);
  // When column plus length is 0 or less, the caret stays at the start of the line.
  if (column + length > 0) m_code->setCursorPosition(line - 1, column + length - 1);
  m_code->ensureLineVisible(line - 1);
}

void MainWindow::clearErrorMarks()
{
  m_code->clearErrorLineMarks();
  m_code->clearUnderlines();
  m_data->clearUnderlines();
}

void MainWindow::replaceEditorLine(int index, const QString& text)
{
  m_code->replaceLine(index, text);
}

void MainWindow::focusProgramEditor()
{
  m_code->setFocus();
}

// ---- commands -----------------------------------------------------------------

bool MainWindow::checkProgram()
{
  // The wait cursor is restored before returning, whether the check passed or not.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ClearConsole(m_session);
  m_minor->debugPage()->applyFilter(m_session);
  // The step is held until the method returns, so it spans the whole check of the text.
  const UndoStep reindentation(*m_code);
  m_watches->runStarted();
  const bool passed = CheckEditorText(m_session, m_code->text());
  QApplication::restoreOverrideCursor();
  return passed;
}

// The console alone fills the window; "Επαναφορά" in the menu bar brings the
// window back.
void MainWindow::setFullScreenConsole(bool on)
{
  // Returns at once when nothing changes, so callers may ask for the normal view freely.
  if (on == m_fullScreen) return;
  m_fullScreen = on;
  m_commands.fullScreen->setChecked(on);
  m_commands.restoreView->setVisible(on);
  for (QToolBar* bar : toolBars()) bar->setVisible(!on);
  statusBar()->setVisible(!on);
  // A command's hint shown while the bar was hidden would stay over the
  // status texts until the mouse passed over the bar.
  if (!on) statusBar()->clearMessage();
  if (on) {
    // Remembered so that leaving full screen brings back a maximized or a normal window as it was.
    m_wasMaximized = isMaximized();
    // The console is moved into the full-screen holder; leaving puts it back at the top of the
    // console page with stretch 1.
    m_fullScreenHolder->layout()->addWidget(m_console);
    m_views->setCurrentWidget(m_fullScreenHolder);
    showFullScreen();
    m_console->setFocus();
    return;
  }
  static_cast<QBoxLayout*>(m_consolePage->layout())->insertWidget(0, m_console, 1);
  m_views->setCurrentWidget(m_horSplitter);
  if (m_wasMaximized)
    showMaximized();
  else
    showNormal();
  // The message page is emptied while shown, and the pager then ends on the console page.
  m_bottomPager->setCurrentIndex(kMessagesPage);
  m_messages->showPage({});
  m_bottomPager->setCurrentIndex(kConsolePage);
  m_console->setFocus();
}

void MainWindow::setTheme(Theme theme)
{
  m_theme = theme;
  const ThemeColors& c = ColorsOf(theme);
  QPalette palette;
  palette.setColor(QPalette::Window, c.window);
  palette.setColor(QPalette::WindowText, c.windowText);
  palette.setColor(QPalette::Base, c.base);
  palette.setColor(QPalette::AlternateBase, c.alternateBase);
  palette.setColor(QPalette::Text, c.text);
  palette.setColor(QPalette::Button, c.button);
  palette.setColor(QPalette::ButtonText, c.windowText);
  palette.setColor(QPalette::Highlight, c.highlight);
  palette.setColor(QPalette::HighlightedText, c.highlightedText);
  // Tooltip colours are the same in every theme.
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, c.windowText.darker(c.dark ? 60 : 40));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8C, 0x8C, 0x8C));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8C, 0x8C, 0x8C));
  // The palette is set for the whole application, so every window follows it; the style sheet is
  // set on this window only.
  QApplication::setPalette(palette);
  setStyleSheet(StyleSheetOf(theme));

  const ThemeEffects effects = EffectsOf(theme);
  // Both editors get the same current-line and gutter colours.
  for (CodeEditor* editor : {m_code, m_data}) {
    editor->setCurrentLineColor(effects.currentLine);
    editor->setGutterColors(c.gutter, c.gutterText);
  }
  for (QAction* a : {m_commands.lineNumbers, m_commands.dataOption, m_commands.writeSeparator,
                     m_commands.fullScreen, m_commands.folding, m_commands.fastSubprograms})
    a->setIconVisibleInMenu(effects.optionIcons);
  // Each tool bar is repainted to pick up the new colours.
  for (CaptionToolBar* bar : toolBars()) bar->update();
  // Other windows follow the theme through this signal.
  emit themeChanged(theme);
}

void MainWindow::appendTraceLine(const QString& line)
{
  m_minor->debugPage()->appendTraceLine(line);
}

void MainWindow::closeEvent(QCloseEvent* e)
{
  // When the user declines, the close is cancelled and nothing is closed or discarded.
  if (!m_files->confirmClose()) {
    e->ignore();
    return;
  }
  m_help->close();
  m_arrayViewers->closeAll();
  // m_recovery is null when start() never ran; a normal close discards the copy so it is not
  // offered at the next start.
  if (m_recovery) m_recovery->discard();
  e->accept();
}

}  // namespace kyps::ide
