#pragma once
// The questions, messages and file dialogs of the file commands, behind an
// interface so that tests can answer them.
#include <QString>
#include <optional>

class QWidget;

namespace kyps::ide {

enum class Answer { Yes, No, Cancel };
enum class MessageIcon { Question, Information, Error };

struct FileDialogKind {
  QString title;
  QString filter;         // "Προγράμματα σε ΓΛΩΣΣΑ (*.psc)"
  QString defaultSuffix;  // "psc"
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual Answer askYesNoCancel(const QString& title, const QString& text) = 0;
  virtual bool askYesNo(const QString& title, const QString& text, MessageIcon icon) = 0;
  virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;

  // The chosen path, empty when the user cancels. suggestion is a file name,
  // a full path, or a folder ending in "/" (an emptied file name).
  virtual QString openFileName(const FileDialogKind& kind, const QString& suggestion) = 0;
  virtual QString saveFileName(const FileDialogKind& kind, const QString& suggestion) = 0;

  // The number format window: the decimals chosen, none when cancelled.
  virtual std::optional<int> askRealDecimals(int current) = 0;
};

// The desktop's own message boxes and file dialogs.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : m_parent(parent) {}

  Answer askYesNoCancel(const QString& title, const QString& text) override;
  bool askYesNo(const QString& title, const QString& text, MessageIcon icon) override;
  void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
  QString openFileName(const FileDialogKind& kind, const QString& suggestion) override;
  QString saveFileName(const FileDialogKind& kind, const QString& suggestion) override;
  std::optional<int> askRealDecimals(int current) override;

 private:
  QString startPath(const QString& suggestion) const;

  QWidget* m_parent;
  QString m_lastFolder;
};

}  // namespace kyps::ide
