#pragma once
// A tool bar that shows its caption in a band under its buttons while it lies
// horizontally, as the window's tool bars do on the top dock.
#include <QToolBar>

namespace kyps::ide {

class CaptionToolBar : public QToolBar {
  Q_OBJECT

 public:
  CaptionToolBar(const QString& caption, QWidget* parent);

  void setCaptionShown(bool shown);
  bool captionShown() const { return m_captionShown; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int captionHeight() const;

  bool m_captionShown = false;
};

}  // namespace kyps::ide
