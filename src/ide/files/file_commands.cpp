/*
 * Carries out the main window's file commands on the program and data editors, and talks to the
 * user only through the Dialogs interface. The state they share is the saved flag, whose every
 * change emits savedChanged, and the current path, whose every change retitles the window. New,
 * open, drop and example first ask through mayLeave about unsaved work, then offer to save a
 * changed data file, and only then load the text and reset the run. Every write goes through
 * writeEditor, which refuses text that the file encoding cannot hold and trims trailing blanks
 * first.
 */
#include "ide/files/file_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"
#include "ide/files/examples.h"
#include "ide/files/file_format.h"
#include "ide/window/main_window.h"
#include "interp/console.h"

namespace kyps::ide {
namespace {

const QString kUnsavedQuestion =
    QStringLiteral("Το πρόγραμμα δεν έχει αποθηκευθεί.\nΝα γίνει αποθήκευση τώρα;");
const QString kReadOnly = QStringLiteral("Το αρχείο αυτό είναι μόνο για ανάγνωση.");
const QString kErrorTitle = QStringLiteral("Σφάλμα");
const QString kOpenTitle = QStringLiteral("Άνοιγμα προγράμματος");

// The folder of a path, as a save dialog shows it once its file name is emptied.
QString emptiedName(const QString& path)
{
  // Example: /work/a.psc gives /work/, which startPath keeps because it holds a slash, so the
  // dialog opens in that folder with an empty name.
  return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// Text that ends in blanks loses them: "  α <-- 1   " -> "  α <-- 1".
QString withoutTrailingBlanks(const QString& line)
{
  // Every code unit up to 0x20 counts as blank, so trailing tabs and control characters are
  // removed too.
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1).unicode() <= 0x20) --end;
  return line.left(end);
}

}  // namespace

const FileDialogKind& FileCommands::programOpenDialog()
{
  static const FileDialogKind kind{kOpenTitle, QStringLiteral("Προγράμματα σε ΓΛΩΣΣΑ (*.psc)"),
                                   QStringLiteral("psc")};
  return kind;
}

const FileDialogKind& FileCommands::programSaveDialog()
{
  static const FileDialogKind kind{QStringLiteral("Αποθήκευση προγράμματος"),
                                   QStringLiteral("Προγράμματα σε ΓΛΩΣΣΑ (*.psc)"), QStringLiteral("psc")};
  return kind;
}

const FileDialogKind& FileCommands::dataOpenDialog()
{
  static const FileDialogKind kind{QStringLiteral("Άνοιγμα αρχέίου δεδομένων"),
                                   QStringLiteral("Αρχεία κειμένου (*.txt)"), QStringLiteral("txt")};
  return kind;
}

const FileDialogKind& FileCommands::dataSaveDialog()
{
  static const FileDialogKind kind{QStringLiteral("Αποθήκευση αρχείου δεδομένων"),
                                   QStringLiteral("Αρχεία κειμένου (*.txt)"), QStringLiteral("txt")};
  return kind;
}

FileCommands::FileCommands(MainWindow& window, Dialogs& dialogs) : m_window(window), m_dialogs(dialogs) {}

void FileCommands::markModified()
{
  setSaved(false);
}

void FileCommands::setSaved(bool saved)
{
  m_saved = saved;
  // Emitted on every call, even when the flag keeps its value.
  emit savedChanged(saved);
}

void FileCommands::setCurrentFile(const QString& path)
{
  m_currentFile = path;
  m_window.applyWindowTitle(path);
}

void FileCommands::disableSave()
{
  m_window.commands().save->setEnabled(false);
}

// ---- the unsaved-work question and saving -------------------------------

FileCommands::Leave FileCommands::mayLeave(const QString& title, bool askEvenIfBlank)
{
  // A saved program is left without asking, and so is a blank one unless askEvenIfBlank is set;
  // dropping files sets it.
  if (m_saved || (!askEvenIfBlank && m_window.programEditor()->isBlank())) return Leave::WithoutQuestion;
  switch (m_dialogs.askYesNoCancel(title, kUnsavedQuestion)) {
    case Answer::Yes:
      // A save that fails or is cancelled keeps the user on the current program.
      return saveBeforeLeaving() ? Leave::AfterQuestion : Leave::Stay;
    case Answer::No:
      return Leave::AfterQuestion;
    case Answer::Cancel:
      break;
  }
  return Leave::Stay;
}

bool FileCommands::saveBeforeLeaving()
{
  // An existing, writable file is rewritten in place. A new or read-only program gets the save
  // dialog instead.
  if (!m_currentFile.isEmpty() && !IsReadOnlyFile(m_currentFile)) return writeProgram(m_currentFile);
  const QString name = askProgramSaveName();
  return !name.isEmpty() && finishSave(name);
}

// The program save dialog, kept open while the chosen file is read-only.
QString FileCommands::askProgramSaveName()
{
  return askSaveName(programSaveDialog(), m_programSaveName, QStringLiteral(".psc"));
}

// The save dialog until it gives a name that may be written: a read-only file
// is refused, and a name completed with its extension is asked about, since
// the dialog asked about the name the user typed. `remembered` is the name
// the dialog offers next time.
QString FileCommands::askSaveName(const FileDialogKind& kind, QString& remembered, const QString& extension)
{
  // Loops until a name that may be written is chosen or the dialog is cancelled.
  for (;;) {
    const QString chosen = m_dialogs.saveFileName(kind, remembered);
    if (chosen.isEmpty()) return {};
    // When WithExtension completes the name, for example ΑΣΚΗΣΗ to ΑΣΚΗΣΗ.psc, name differs from
    // chosen, and an existing file of that name brings up the overwrite question below.
    const QString name = WithExtension(chosen, extension);
    remembered = name;
    if (IsReadOnlyFile(name)) {
      m_dialogs.showMessage(kErrorTitle, kReadOnly, MessageIcon::Error);
      // After a read-only refusal, the dialog reopens in the same folder with an empty file name.
      remembered = emptiedName(name);
      continue;
    }
    // Refusing to overwrite reopens the dialog on the completed name, because remembered was
    // already set to it.
    if (name != chosen && QFileInfo::exists(name) &&
        !m_dialogs.askYesNo(
            kind.title,
            QStringLiteral("Το αρχείο «%1» υπάρχει ήδη.\nΝα αντικατασταθεί;").arg(QFileInfo(name).fileName()),
            MessageIcon::Question))
      continue;
    return name;
  }
}

bool FileCommands::finishSave(const QString& pendingName)
{
  const QString name = WithExtension(pendingName, QStringLiteral(".psc"));
  // The saved flag, the current path and the disabled Save change only after a successful write; a
  // failure leaves them as they were.
  if (!writeProgram(name)) return false;
  setSaved(true);
  setCurrentFile(name);
  disableSave();
  return true;
}

bool FileCommands::writeProgram(const QString& path)
{
  return writeEditor(true, path, QStringLiteral("Αποθήκευση προγράμματος"));
}

// Refuses, with the places shown, a text that holds characters the code page
// cannot store; removes the trailing blanks of the editor's lines; then writes.
bool FileCommands::writeEditor(bool program, const QString& path, const QString& title)
{
  CodeEditor* editor = program ? m_window.programEditor() : m_window.dataEditor();
  // The encoding check runs on the untrimmed lines, before anything in the editor is changed.
  const EncodedFile encoded = EncodeTextFile(editor->editorLines());
  if (!encoded.problems.empty()) {
    QStringList places;
    for (const Unrepresentable& u : encoded.problems) {
      // Problem positions count from 1 and editor positions from 0, hence the minus ones. Every
      // problem is marked, but only the first five are listed, with an ellipsis when there are
      // more.
      editor->markUnrepresentable(u.line - 1, u.column - 1);
      if (places.size() < 5) places << DescribeUnrepresentable(u);
    }
    if (encoded.problems.size() > 5) places << QStringLiteral("…");
    const Unrepresentable& first = encoded.problems.front();
    // The caret goes to the first problem reported.
    editor->setCursorPosition(first.line - 1, first.column - 1);
    m_dialogs.showMessage(title,
                          QStringLiteral("Η αποθήκευση δεν έγινε: το κείμενο περιέχει χαρακτήρες που δεν "
                                         "μπορούν να αποθηκευθούν σε αρχείο της ΓΛΩΣΣΑΣ.\n\n%1\n\n"
                                         "Οι χαρακτήρες αυτοί σημειώθηκαν στο κείμενο· σβήστε τους ή "
                                         "γράψτε τους ξανά από το πληκτρολόγιο.")
                              .arg(places.join(QLatin1Char('\n'))),
                          MessageIcon::Error);
    return false;
  }
  // Trimming comes only after the check has passed, and forms one undo step, so a single undo
  // restores all the removed blanks.
  const QStringList lines = editor->editorLines();
  editor->beginUndoAction();
  for (int i = 0; i < lines.size(); ++i) {
    const QString trimmed = withoutTrailingBlanks(lines[i]);
    // Lines that have no trailing blanks are not rewritten.
    if (trimmed != lines[i]) editor->replaceLine(i, trimmed);
  }
  editor->endUndoAction();
  // The file is written from the lines read back from the editor after trimming.
  const SavedFile saved = WriteTextFile(path, editor->editorLines());
  // The error is shown here, and the false result keeps callers from marking the program saved.
  if (!saved.ok) m_dialogs.showMessage(kErrorTitle, saved.error, MessageIcon::Error);
  return saved.ok;
}

void FileCommands::save()
{
  if (m_currentFile.isEmpty()) {
    // A new program is offered the name that ProgramTitle derives from its lines.
    m_programSaveName = ProgramTitle(m_window.programEditor()->editorLines());
  } else if (!IsReadOnlyFile(m_currentFile)) {
    if (writeProgram(m_currentFile)) {
      setSaved(true);
      disableSave();
    }
    return;
  } else {
    // A read-only file is refused, and the dialog then opens in its folder with an empty name.
    m_dialogs.showMessage(kErrorTitle, kReadOnly, MessageIcon::Error);
    m_programSaveName = emptiedName(m_currentFile);
  }
  const QString name = askProgramSaveName();
  if (!name.isEmpty()) finishSave(name);
}

void FileCommands::saveAs()
{
  // Save as offers the current path, or for a new program the name derived from its text.
  m_programSaveName =
      m_currentFile.isEmpty() ? ProgramTitle(m_window.programEditor()->editorLines()) : m_currentFile;
  const QString name = askProgramSaveName();
  if (!name.isEmpty()) finishSave(name);
}

bool FileCommands::confirmClose()
{
  // Unlike mayLeave, closing asks whenever the program is unsaved, even when it is blank.
  if (m_saved) return true;
  switch (m_dialogs.askYesNoCancel(QStringLiteral("Έξοδος"), kUnsavedQuestion)) {
    case Answer::Yes:
      return saveBeforeLeaving();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

// ---- replacing the program ----------------------------------------------

std::optional<QString> FileCommands::readFile(const QString& path, const QString& title)
{
  LoadedFile file = ReadTextFile(path);
  // An empty error means success; otherwise the message shows the path with the platform's
  // separators above the error.
  if (file.error.isEmpty()) return std::move(file.text);
  m_dialogs.showMessage(title, QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), file.error),
                        MessageIcon::Error);
  return std::nullopt;
}

void FileCommands::resetDataAndRun()
{
  m_window.resetDataOption();  // R9, which empties the console
  m_window.stopRunIfActive();  // R1
}

void FileCommands::newProgram()
{
  // Only Stay stops the command; leaving after the question and leaving without it are treated
  // alike.
  if (mayLeave(QStringLiteral("Δημιουργία νέου προγράμματος")) == Leave::Stay) return;
  m_window.stopRunIfActive();
  offerToSaveData();
  // The empty program counts as saved and has no path, with Save and the New command itself turned
  // off.
  m_window.programEditor()->setEditorText({});
  ClearConsole(m_window.session());
  m_window.focusProgramEditor();
  setCurrentFile({});
  setSaved(true);
  disableSave();
  m_window.resetDataOption();
  m_window.commands().newProgram->setEnabled(false);
  m_window.resetErrorState();
  m_window.programReplaced();
}

void FileCommands::open()
{
  if (mayLeave(kOpenTitle) == Leave::Stay) return;
  // With an empty suggestion, startPath yields the remembered folder once there is one.
  const QString path = m_dialogs.openFileName(programOpenDialog(), {});
  if (path.isEmpty()) return;
  const std::optional<QString> text = readFile(path, kOpenTitle);
  // An unreadable file leaves the current program in place, and its error has already been shown.
  if (!text) return;
  // The old data file is offered for saving before the program is replaced, and the new program's
  // own data file is offered at the end, once the current path names it.
  offerToSaveData();
  m_window.programEditor()->setEditorText(*text);
  setSaved(true);
  setCurrentFile(path);
  disableSave();
  resetDataAndRun();
  m_window.resetErrorState();
  m_window.programReplaced();
  offerDataFile();
}

void FileCommands::dropFiles(const QStringList& paths)
{
  // Dropping asks even over a blank unsaved program, and asks only once for all the files. Each
  // readable file then replaces the one before it, so the last readable file stays loaded.
  if (mayLeave(kOpenTitle, true) == Leave::Stay) return;
  for (const QString& path : paths) {
    const std::optional<QString> text = readFile(path, kOpenTitle);
    if (!text) continue;
    offerToSaveData();
    m_window.programEditor()->setEditorText(*text);
    setSaved(true);
    setCurrentFile(path);
    disableSave();
    resetDataAndRun();
    m_window.programReplaced();
    offerDataFile();
  }
}

void FileCommands::openExample(int index)
{
  const Leave leave = mayLeave(QStringLiteral("Άνοιγμα παραδείγματος"));
  if (leave == Leave::Stay) return;
  // index must name an entry of Examples().
  m_window.programEditor()->setEditorText(ExampleText(Examples()[index]));
  offerToSaveData();
  // After the question the example counts as unsaved work, so that leaving
  // it asks again.
  setSaved(leave == Leave::WithoutQuestion);
  // An example has no path, so a later Save goes to the save dialog with the name derived from its
  // text.
  setCurrentFile({});
  disableSave();
  resetDataAndRun();
  m_window.programReplaced();
}

void FileCommands::openAtStartUp(const QString& path)
{
  // This check comes first, so a missing path gets its own message rather than the read error.
  if (!QFileInfo::exists(path)) {
    m_dialogs.showMessage(kOpenTitle, QStringLiteral("Δεν εντοπίστηκε το ζητούμενο αρχείο."),
                          MessageIcon::Error);
    return;
  }
  const std::optional<QString> text = readFile(path, kOpenTitle);
  if (!text) return;
  // Loading at start-up asks nothing about unsaved work and leaves the saved flag and the Save
  // command as they are.
  m_window.programEditor()->setEditorText(*text);
  setCurrentFile(path);
  offerDataFile();
}

void FileCommands::restore(const RecoveredText& text)
{
  m_window.programEditor()->setEditorText(text.program);
  m_window.dataEditor()->setEditorText(text.data);
  setCurrentFile(text.file);
  // Recovered text counts as unsaved, so leaving it or closing asks about it.
  setSaved(false);
}

// ---- data files -----------------------------------------------------------

void FileCommands::offerToSaveData()
{
  // The question is asked only while Save data is enabled, which loadData turns off, and only when
  // the data editor holds more than blanks.
  if (!m_window.commands().saveData->isEnabled() || m_window.dataEditor()->isBlank()) return;
  if (m_dialogs.askYesNo(QStringLiteral("Αποθήκευση αρχείου δεδομένων"),
                         QStringLiteral("Το αρχείο δεδομένων έχει τροποποιηθεί.\nΘέλετε να αποθηκευθεί;"),
                         MessageIcon::Question))
    saveData();
}

void FileCommands::offerDataFile()
{
  if (m_currentFile.isEmpty()) return;
  // Nothing is asked when the data file derived from the program path does not exist.
  const QString dataPath = DataFileNameFor(m_currentFile);
  if (!QFileInfo::exists(dataPath)) return;
  if (!m_dialogs.askYesNo(QStringLiteral("Αρχείο δεδομένων"),
                          QStringLiteral("Αυτό το πρόγραμμα συνοδεύεται από δικό του αρχείο δεδομένων.\n"
                                         "Θέλετε να το χρησιμοποιήσετε;"),
                          MessageIcon::Information))
    return;
  // The data option is switched on before loading, and the focus returns to the program editor
  // afterwards.
  m_window.setDataOption(true);
  loadData(dataPath);
  m_window.focusProgramEditor();
}

void FileCommands::loadData(const QString& path)
{
  const std::optional<QString> text = readFile(path, dataOpenDialog().title);
  if (!text) return;
  m_window.dataEditor()->setEditorText(*text);
  // A freshly loaded data file counts as unmodified, with its Save command off.
  m_window.dataEditor()->setModified(false);
  m_window.commands().saveData->setEnabled(false);
}

void FileCommands::openData()
{
  // With a program path, the dialog suggests that program's data file; otherwise it suggests the
  // last data file opened.
  if (!m_currentFile.isEmpty()) m_dataOpenName = DataFileNameFor(m_currentFile);
  const QString path = m_dialogs.openFileName(dataOpenDialog(), m_dataOpenName);
  if (path.isEmpty()) return;
  m_dataOpenName = path;
  loadData(path);
}

void FileCommands::saveData()
{
  // As in openData, a program path gives the suggested name; otherwise askSaveName offers the last
  // name it stored.
  if (!m_currentFile.isEmpty()) m_dataSaveName = DataFileNameFor(m_currentFile);
  const QString name = askSaveName(dataSaveDialog(), m_dataSaveName, QStringLiteral(".txt"));
  if (name.isEmpty()) return;
  // The data editor is marked unmodified only when the write succeeded.
  if (writeEditor(false, name, dataSaveDialog().title)) m_window.dataEditor()->setModified(false);
}

}  // namespace kyps::ide
