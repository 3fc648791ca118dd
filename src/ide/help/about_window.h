#pragma once
// The about window, also the start-up picture: the product's name, version,
// subtitle and licence on a borderless picture, and a link to the program's
// own guide. Any other click closes it; it has no timer.
#include <QWidget>

class QLabel;

namespace kyps::ide {

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  void present();
  QLabel* guideLink() const { return m_link; }
  static QString versionText();  // "Έκδοση 0.1.0"

 signals:
  // The link was clicked: the guide should be shown (the window has closed).
  void guideWanted();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QLabel* m_link;
  QLabel* m_linkIcon;
  bool m_placed = false;
};

}  // namespace kyps::ide
