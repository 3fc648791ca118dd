#pragma once
// The hidden page "Debug": the evaluator's diagnostic trace in a memo, and the
// one-line field DebugLine whose number each check takes as the trace's line
// filter (-1 off, 0 every line, n line n only). The page's tab is hidden;
// Ctrl+Alt+Shift+D shows or hides it.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace kyps {
struct Session;
}

namespace kyps::ide {

class DebugPage : public QWidget {
  Q_OBJECT

 public:
  explicit DebugPage(QWidget* parent);

  // Before a check: a field that holds a whole number becomes the filter.
  void applyFilter(Session& s) const;
  void appendTraceLine(const QString& line);

  QLineEdit* lineField() const { return m_line; }
  QPlainTextEdit* memo() const { return m_memo; }

  // The memo keeps the newest lines only, so a long trace stays within bounds.
  static constexpr int kMaxLines = 20000;

 private:
  QPlainTextEdit* m_memo;
  QLineEdit* m_line;
};

}  // namespace kyps::ide
