#pragma once
// A balloon hint: a small window with an icon, a bold title and a text that
// points at a widget and goes away by itself after four seconds, or when
// clicked.
#include <QFrame>
#include <QTimer>

class QLabel;

namespace kyps::ide {

class Balloon : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kShownMs = 4000;

  explicit Balloon(QWidget* parent);

  // The text's lines are separated by "\n"; icon is an engine icon number.
  // The balloon stands below the anchor's middle, or at a point of the screen.
  void showAt(QWidget* anchor, const QString& title, const QString& text, int icon);
  void showAt(QPoint globalPos, const QString& title, const QString& text, int icon);

  QString title() const;
  QString text() const;

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void setContents(const QString& title, const QString& text, int icon);
  void popUp(QPoint at);

  QLabel* m_icon;
  QLabel* m_title;
  QLabel* m_text;
  QTimer m_timer;
};

}  // namespace kyps::ide
