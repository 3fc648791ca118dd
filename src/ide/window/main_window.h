#pragma once
// The main window: the program editor in the centre, the side pane, the
// message/console/data pages below, the menus, tool bars and status bar. It
// owns the session of the open program and mirrors the engine's notifications.
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "core/session.h"
#include "ide/files/dialogs.h"
#include "ide/window/commands.h"
#include "ide/window/themes.h"

class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace kyps::ide {

class Balloon;
class CaptionToolBar;
class CodeEditor;
class ConsoleView;
class EditCommands;
class ExportCommands;
class FileCommands;
class RecoveryCopy;
class FindDialog;
class FlowchartWindow;
class HelpWindow;
class MinorWindows;
class MessagePane;
class RunController;
class StatusPanels;
class ArrayViewers;
class ReviewWindow;
class VariablesPanel;
class VariablesView;
class WatchPanel;
class WindowFrontEnd;

// The pages of the lower pager, by index.
enum BottomPage { kMessagesPage = 0, kConsolePage = 1, kDataPage = 2 };

class MainWindow : public QMainWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(MainWindow)

 public:
  // dialogs: the questions and file dialogs; the desktop's own when null.
  explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up steps that need the window on screen: the program named on
  // the command line (if any), the command states, the welcome page, the look.
  // recoveryFolder: where the recovery copies live, the desktop's
  // application-data folder when empty; a copy a crashed window left there
  // is offered back first.
  void start(const QString& commandLineFile = {}, const QString& recoveryFolder = {});

  Session& session() { return m_session; }
  const Commands& commands() const { return m_commands; }
  CodeEditor* programEditor() const { return m_code; }
  CodeEditor* dataEditor() const { return m_data; }
  ConsoleView* console() const { return m_console; }
  MessagePane* messagePane() const { return m_messages; }
  HelpWindow* helpWindow() const { return m_help; }
  FlowchartWindow* flowchartWindow() const { return m_flowchart; }
  MinorWindows* minorWindows() const { return m_minor; }
  QTabWidget* bottomPager() const { return m_bottomPager; }
  StatusPanels* statusPanels() const { return m_status; }
  VariablesView* variables() const;
  WatchPanel* watches() const { return m_watches; }
  ReviewWindow* review() const { return m_review; }
  ArrayViewers& arrayViewers() { return *m_arrayViewers; }
  Dialogs& dialogs() { return *m_dialogs; }
  FileCommands& files() { return *m_files; }
  RunController& runController() { return *m_run; }
  Balloon* balloon() const { return m_balloon; }
  ExportCommands& exportCommands() { return *m_export; }
  Theme theme() const { return m_theme; }
  bool isFullScreenConsole() const { return m_fullScreen; }
  QList<CaptionToolBar*> toolBars() const;

  // Services for the file commands.
  void stopRunIfActive();
  void clearExecutionReview();
  void resetDataOption();       // option off, data and console emptied, "Δεδομένα" tab off
  void setDataOption(bool on);  // as the menu item does
  void resetErrorState();       // empty message page, no topic, normal view
  // Another program (new, opened, dropped, an example) has replaced the one
  // in the editor: the views that showed the last run's results (variables,
  // watch values, the review) start empty.
  void programReplaced();
  void applyWindowTitle(const QString& programFile);

  // Engine notifications (through WindowFrontEnd).
  void showMessagePage(const QString& html);
  void showMessagesPage();
  void offerHelpTopic(const QString& caption, const QString& page);
  void showErrorMark(int line, int column, int length, bool underline);
  void clearErrorMarks();
  void replaceEditorLine(int index, const QString& text);
  void setActiveLine(int line);
  void focusProgramEditor();
  void applyRunState();
  void showBreakpoints();
  void showConsolePage();
  void showBalloon(BalloonPlace place, const QString& title, const QString& text, int icon);
  void selectData(int position, int length);
  void showVariables();
  void showConsole();
  void awaitInput(bool waiting);
  void selectVariables(int firstRow, int lastRow, int firstColumn, int lastColumn);
  void appendTraceLine(const QString& line);
  void inspectTickEnded();

  // Inspection commands (main_window_inspect.cpp).
  void showExecutionReview();
  void watchSelection();

  // Commands.
  bool checkProgram();
  void showFlowchart();
  void setFullScreenConsole(bool on);
  void setTheme(Theme theme);

 signals:
  void themeChanged(Theme theme);

 protected:
  void closeEvent(QCloseEvent* e) override;
  QMenu* createPopupMenu() override;

 private:
  void setupLayout();
  QWidget* setupRightPanel();
  QWidget* setupBottomPanel();
  QWidget* setupConsolePage();
  QWidget* setupDataPage();
  void setupMenus();
  void setupToolBars();
  void setupSplitterLimits();
  void fitSidePane();
  void connectCommands();
  void connectEditors();
  void connectLanguageAids();  // editor/main_window_editor.cpp
  void startRecovery(const QString& folder);
  void updateToolBarLook();
  void userTouchedProgram();
  void showPopup(QMenu* menu, const QPoint& globalPos);

  // Inspection (main_window_inspect.cpp).
  void connectInspectCommands();
  void followRunInInspection(bool wasActive, bool active);

  // Running (main_window_run.cpp).
  struct BreakpointItems {
    QAction* add;
    QAction* remove;
    QAction* removeAll;
  };
  void connectRunCommands();
  bool prepareRun();
  void showPendingActiveLine();
  void connectBreakpointCommands();
  void takeBreakpoints();
  void offerBreakpointCommands(int line, const BreakpointItems& items);
  void changeBreakpoint(int line, bool add);
  int caretLine() const;

  // The flowchart window (main_window_flowchart.cpp).
  void connectFlowchart();
  void showRunLineInChart();
  bool chartMatchesProgram() const { return m_programEdits == m_chartProgramEdits; }

  Session m_session;
  std::unique_ptr<WindowFrontEnd> m_frontEnd;
  std::unique_ptr<Dialogs> m_dialogs;
  Commands m_commands;

  CodeEditor* m_code = nullptr;
  CodeEditor* m_data = nullptr;
  ConsoleView* m_console = nullptr;
  QPushButton* m_enterKey = nullptr;
  MessagePane* m_messages = nullptr;
  HelpWindow* m_help = nullptr;
  FlowchartWindow* m_flowchart = nullptr;
  // Changes of the program text, and their count when the chart was built:
  // the chart's line numbers hold only while the two agree.
  unsigned m_programEdits = 0;
  unsigned m_chartProgramEdits = 0;
  MinorWindows* m_minor = nullptr;
  QTabWidget* m_rightPager = nullptr;
  QTabWidget* m_bottomPager = nullptr;
  VariablesPanel* m_variables = nullptr;
  WatchPanel* m_watches = nullptr;
  ReviewWindow* m_review = nullptr;
  std::unique_ptr<ArrayViewers> m_arrayViewers;
  QStackedWidget* m_views = nullptr;
  QWidget* m_consolePage = nullptr;
  QWidget* m_fullScreenHolder = nullptr;
  QSplitter* m_horSplitter = nullptr;
  QSplitter* m_verSplitter = nullptr;
  QSplitter* m_smallSplitter = nullptr;
  CaptionToolBar* m_runBar = nullptr;
  CaptionToolBar* m_programBar = nullptr;
  CaptionToolBar* m_editBar = nullptr;
  CaptionToolBar* m_toolsBar = nullptr;
  QSlider* m_speed = nullptr;
  QMenu* m_codePopup = nullptr;
  QMenu* m_dataPopup = nullptr;
  QMenu* m_consolePopup = nullptr;
  FindDialog* m_findDialog = nullptr;
  FindDialog* m_replaceDialog = nullptr;
  StatusPanels* m_status = nullptr;
  std::unique_ptr<EditCommands> m_edit;
  std::unique_ptr<FileCommands> m_files;
  std::unique_ptr<ExportCommands> m_export;
  std::unique_ptr<RecoveryCopy> m_recovery;
  RunController* m_run = nullptr;
  Balloon* m_balloon = nullptr;
  QMenu* m_gutterPopup = nullptr;
  int m_gutterLine = 0;
  // The active line is shown once a frame while ticks follow each other.
  static constexpr int kFrameMs = 16;
  QTimer m_frame;
  int m_pendingActiveLine = 0;
  bool m_runShown = false;  // the run that applyRunState saw last was active

  Theme m_theme = Theme::Office2003Silver;
  bool m_fullScreen = false;
  bool m_wasMaximized = false;
  int m_bottomHeight = 222;
};

}  // namespace kyps::ide
