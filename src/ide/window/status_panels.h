#pragma once
// The panels of the status bar: the icon and text of the last activity, the
// progress of a check, and the saved/modified icon of the program.
#include <QObject>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace kyps::ide {

class StatusPanels : public QObject {
  Q_OBJECT

 public:
  explicit StatusPanels(QStatusBar* bar);

  void setIcon(int icon);  // the engine's icon number, 0 for none
  void setText(const QString& text);
  // At work the bar has a background and a border; at rest neither.
  void setProgress(int percent, bool atWork);
  void setSaved(bool saved);

  int icon() const { return m_icon; }
  QString text() const;
  int progress() const;
  bool savedShown() const { return m_saved; }

 private:
  QLabel* m_iconPanel;
  QLabel* m_textPanel;
  QProgressBar* m_progressPanel;
  QLabel* m_savedPanel;
  int m_icon = 0;
  bool m_saved = true;
};

}  // namespace kyps::ide
