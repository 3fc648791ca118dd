#pragma once
// A balloon hint: a small window with a bold title and a few lines of text
// that points at a place of its owner and goes away after a while or at a
// click. Unlike a tool tip it survives the focus moving, so it can follow an
// edit that was just closed.
#include <QLabel>
#include <QTimer>

namespace kyps::ide {

class BalloonHint : public QLabel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(BalloonHint)

 public:
  explicit BalloonHint(QWidget* owner);

  // text: lines separated by "\n".
  void showAt(const QPoint& globalPos, const QString& title, const QString& text, int ms = 4000);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QTimer m_timer;
};

}  // namespace kyps::ide
