/*
 * Keeps a recovery copy of this window's unsaved texts as a small JSON file, next to a lock file
 * that the window holds while it lives. noteChange restarts a single-shot idle timer, and its
 * timeout calls update. update asks the Source whether anything is unsaved, then writes the copy
 * or removes it. discard removes the copy at a clean exit. offerOrphan scans the folder for copies
 * whose lock it can take, meaning no live window holds them, and offers each one back.
 */
#include "recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "ide/files/dialogs.h"

namespace kyps::ide {
namespace {

const QString kSuffix = QStringLiteral(".recovery");

// One name per window: windows of one process are told apart by a counter.
QString windowName()
{
  // Counts the windows made in this process; together with the process id it gives names such as
  // 4120-1 and 4120-2.
  static int windows = 0;
  return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++windows);
}

QString lockPathOf(const QString& copyPath)
{
  // Swaps the suffix, so ".../4120-1.recovery" becomes ".../4120-1.lock"; the path has to end in
  // the suffix.
  return copyPath.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

std::optional<RecoveredText> readCopy(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
  RecoveredText t{o.value(QStringLiteral("file")).toString(), o.value(QStringLiteral("program")).toString(),
                  o.value(QStringLiteral("data")).toString()};
  // A copy with neither text counts as no copy, even when it names a file.
  if (t.program.isEmpty() && t.data.isEmpty()) return std::nullopt;
  return t;
}

}  // namespace

RecoveryCopy::RecoveryCopy(Dialogs& dialogs, const QString& folder)
    : m_dialogs(dialogs),
      m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                      QStringLiteral("/recovery")
                                : folder)
{
  QDir().mkpath(m_folder);
  m_path = m_folder + QLatin1Char('/') + windowName() + kSuffix;
  m_lock = std::make_unique<QLockFile>(lockPathOf(m_path));
  m_lock->setStaleLockTime(0);
  // A zero timeout returns at once; the window goes on whether or not the lock was taken.
  m_lock->tryLock(0);
  m_idle.setSingleShot(true);
  m_idle.setInterval(kIdleMs);
  connect(&m_idle, &QTimer::timeout, this, &RecoveryCopy::update);
}

// Not a clean exit by itself: a window that is destroyed without closing
// (a crash leaves no destructor at all) keeps its copy for the next start.
RecoveryCopy::~RecoveryCopy() = default;

void RecoveryCopy::noteChange()
{
  m_idle.start();
}

void RecoveryCopy::update()
{
  m_idle.stop();
  // With no source set, or nothing unsaved, the existing copy is removed, so a save clears the
  // copy at the next update.
  if (!m_source.unsaved || !m_source.unsaved()) {
    QFile::remove(m_path);
    return;
  }
  const RecoveredText t = m_source.texts();
  const QJsonObject o{{QStringLiteral("file"), t.file},
                      {QStringLiteral("program"), t.program},
                      {QStringLiteral("data"), t.data}};
  // QSaveFile replaces the file only on commit, so a crash in the middle of a write leaves the
  // previous copy whole.
  QSaveFile file(m_path);
  if (!file.open(QIODevice::WriteOnly)) return;  // no copy this time; the editors still hold the text
  file.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
  file.commit();
}

void RecoveryCopy::discard()
{
  m_idle.stop();
  QFile::remove(m_path);
}

std::optional<RecoveredText> RecoveryCopy::offerOrphan()
{
  // Sorted by modification time, newest first, so the most recent orphan is offered first.
  const QStringList copies = QDir(m_folder).entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time);
  for (const QString& name : copies) {
    const QString path = m_folder + QLatin1Char('/') + name;
    if (path == m_path) continue;
    QLockFile owner(lockPathOf(path));
    owner.setStaleLockTime(0);
    // Taking the lock shows that no running window owns this copy.
    if (!owner.tryLock(0)) continue;  // its window is still open
    const std::optional<RecoveredText> text = readCopy(path);
    // Removed before the question, so a declined or unreadable copy is never offered again.
    QFile::remove(path);
    if (!text) continue;
    const bool restore = m_dialogs.askYesNo(
        QStringLiteral("Ανάκτηση"),
        QStringLiteral("Η Κυψελίδα δεν έκλεισε κανονικά την προηγούμενη φορά και το κείμενο που "
                       "γράφατε δεν είχε αποθηκευτεί.\n\nΝα ανακτηθεί το κείμενο;"),
        MessageIcon::Question);
    // The first accepted copy ends the search, and later copies stay for another start.
    if (restore) return text;
  }
  return std::nullopt;
}

}  // namespace kyps::ide
