#pragma once
// New, open, save, save as, the examples, dropped files, closing, and the data
// files: every way a program or its data enters or leaves the editors, with
// the question asked before unsaved work is lost.
#include <QObject>
#include <QString>
#include <optional>

#include "ide/files/dialogs.h"
#include "ide/files/recovery_copy.h"

namespace kyps::ide {

class MainWindow;

class FileCommands : public QObject {
  Q_OBJECT

 public:
  FileCommands(MainWindow& window, Dialogs& dialogs);

  bool isSaved() const { return m_saved; }
  QString currentFile() const { return m_currentFile; }

  // Every change of the program text.
  void markModified();
  void setSaved(bool saved);
  // The program named on the command line, at start-up.
  void openAtStartUp(const QString& path);
  // Texts recovered after a crash: in the editors, unsaved, under their file's name.
  void restore(const RecoveredText& text);

  void newProgram();
  void open();
  void save();
  void saveAs();
  void openExample(int index);
  void dropFiles(const QStringList& paths);
  // Asked before the window closes; false keeps it open.
  bool confirmClose();

  void openData();
  void saveData();

  static const FileDialogKind& programOpenDialog();
  static const FileDialogKind& programSaveDialog();
  static const FileDialogKind& dataOpenDialog();
  static const FileDialogKind& dataSaveDialog();

 signals:
  void savedChanged(bool saved);

 private:
  // The unsaved-work question: whether it was asked, or the command must stop.
  enum class Leave { WithoutQuestion, AfterQuestion, Stay };
  Leave mayLeave(const QString& title, bool askEvenIfBlank = false);
  bool saveBeforeLeaving();
  QString askProgramSaveName();
  QString askSaveName(const FileDialogKind& kind, QString& remembered, const QString& extension);
  bool finishSave(const QString& pendingName);
  bool writeProgram(const QString& path);
  bool writeEditor(bool program, const QString& path, const QString& title);
  void setCurrentFile(const QString& path);
  void disableSave();

  // The file's text, or nothing after telling the user why it cannot be read.
  std::optional<QString> readFile(const QString& path, const QString& title);
  void resetDataAndRun();
  void offerToSaveData();  // before a replacement, when the data text has changed
  void offerDataFile();    // after one, when the program has its own data file
  void loadData(const QString& path);

  MainWindow& m_window;
  Dialogs& m_dialogs;
  bool m_saved = true;
  QString m_currentFile;
  QString m_programSaveName;  // what the program save dialog last held
  QString m_dataOpenName;
  QString m_dataSaveName;
};

}  // namespace kyps::ide
