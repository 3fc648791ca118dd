/*
 * Implements the dialogs interface with Qt message boxes, Qt's own file dialog and the number
 * format window, all parented on the given widget. Every message goes through ask, which maps the
 * icon, relabels the standard buttons in Greek and returns the button clicked. The file dialogs
 * share a remembered folder: each accepted choice stores its folder, and startPath places a bare
 * suggested name in that folder.
 */
#include "ide/files/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "ide/run/number_format_dialog.h"

namespace kyps::ide {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
  switch (icon) {
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Error:
      return QMessageBox::Critical;
  }
  // This line is reached only for a value outside the enumeration, since the switch covers all
  // three icons.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                QMessageBox::StandardButtons buttons)
{
  QMessageBox box(boxIcon(icon), title, text, buttons, parent);
  // Only the buttons that the box actually has are relabelled, because box.button gives null for
  // the others. The ampersands make Ν and χ the mnemonic keys.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {{QMessageBox::Yes, "&Ναι"},
                                                                          {QMessageBox::No, "Ό&χι"},
                                                                          {QMessageBox::Cancel, "Άκυρο"},
                                                                          {QMessageBox::Ok, "ΟΚ"}};
  for (auto [button, caption] : captions)
    if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(caption));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Qt carries no Greek translation of its own file dialog; the desktop's
// native dialogs ignore these.
void greekLabels(QFileDialog& dialog, const QString& accept)
{
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Αναζήτηση σε:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Όνομα αρχείου:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Αρχεία τύπου:"));
  dialog.setLabelText(QFileDialog::Accept, accept);
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Άκυρο"));
}

}  // namespace

Answer QtDialogs::askYesNoCancel(const QString& title, const QString& text)
{
  switch (ask(m_parent, title, text, MessageIcon::Question,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Any result other than Yes or No counts as Cancel.
    default:
      return Answer::Cancel;
  }
}

bool QtDialogs::askYesNo(const QString& title, const QString& text, MessageIcon icon)
{
  // Only an explicit Yes returns true.
  return ask(m_parent, title, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::showMessage(const QString& title, const QString& text, MessageIcon icon)
{
  ask(m_parent, title, text, icon, QMessageBox::Ok);
}

// A bare file name opens in the folder last used, as the dialogs of the
// desktop remember it while the program runs.
QString QtDialogs::startPath(const QString& suggestion) const
{
  // A suggestion that holds a slash is already a path and is kept as given, and so is any
  // suggestion made before a folder has been remembered. Example: with the remembered folder
  // /work/progs, the suggestion ΑΣΚΗΣΗ becomes /work/progs/ΑΣΚΗΣΗ.
  if (suggestion.contains(QLatin1Char('/')) || m_lastFolder.isEmpty()) return suggestion;
  return QDir(m_lastFolder).filePath(suggestion);
}

QString QtDialogs::openFileName(const FileDialogKind& kind, const QString& suggestion)
{
  QFileDialog dialog(m_parent, kind.title, startPath(suggestion), kind.filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile lets the dialog accept only a file that exists.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(kind.defaultSuffix);
  greekLabels(dialog, QStringLiteral("Άνοιγμα"));
  // A cancelled dialog, or one accepted with no file, returns an empty string and leaves the
  // remembered folder as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().first();
  // The chosen file's folder becomes the start for the next bare suggestion, in the open and save
  // dialogs alike.
  m_lastFolder = QFileInfo(chosen).absolutePath();
  return chosen;
}

// Overwriting is confirmed by the file commands themselves, after they have
// completed the name with its extension.
QString QtDialogs::saveFileName(const FileDialogKind& kind, const QString& suggestion)
{
  QFileDialog dialog(m_parent, kind.title, startPath(suggestion), kind.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  greekLabels(dialog, QStringLiteral("Αποθήκευση"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().first();
  m_lastFolder = QFileInfo(chosen).absolutePath();
  return chosen;
}

std::optional<int> QtDialogs::askRealDecimals(int current)
{
  // The window opens on the current count of decimals, and cancelling yields no value rather than
  // that count.
  NumberFormatDialog dialog(current, m_parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.decimals();
}

}  // namespace kyps::ide
