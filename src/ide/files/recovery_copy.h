#pragma once
// The recovery copy: what a pupil typed survives a crash or a power cut.
// A few seconds after the last change of the program or data text, while
// either is unsaved, both texts are written (atomically) to a file of this
// window in the user's application-data folder; the file goes away on a
// clean save or exit. At start-up a copy that no running window owns (its
// lock went with the window that crashed) is offered back.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace kyps::ide {

class Dialogs;

struct RecoveredText {
  QString file;  // the program's file, empty for a program never saved
  QString program;
  QString data;
};

class RecoveryCopy : public QObject {
  Q_OBJECT

 public:
  // folder: where the copies live; the desktop's application-data folder when empty.
  explicit RecoveryCopy(Dialogs& dialogs, const QString& folder = {});
  ~RecoveryCopy() override;

  static constexpr int kIdleMs = 3000;

  // The texts and whether anything in them is unsaved; asked when the copy is due.
  struct Source {
    std::function<RecoveredText()> texts;
    std::function<bool()> unsaved;
  };
  void setSource(Source source) { m_source = std::move(source); }

  // Every change of either text: the copy is written once the typing pauses.
  void noteChange();
  // Writes the copy now when something is unsaved, removes it otherwise.
  void update();
  // A clean exit: no copy is left behind.
  void discard();

  // A copy left by a window that ended without a clean exit, after the user
  // agreed to have it back; it is removed either way.
  std::optional<RecoveredText> offerOrphan();

  QString path() const { return m_path; }

 private:
  Dialogs& m_dialogs;
  QString m_folder;
  QString m_path;
  std::unique_ptr<QLockFile> m_lock;  // held while this window lives
  QTimer m_idle;
  Source m_source;
};

}  // namespace kyps::ide
