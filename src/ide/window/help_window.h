#pragma once
// The help window: a page of help in a browser view, on top of the main window.
#include <QWidget>

class QTextBrowser;

namespace kyps::ide {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // Shows the window with the page and gives its view the focus.
  void showPage(const QString& html);
  QTextBrowser* browser() const { return m_browser; }

 private:
  QTextBrowser* m_browser;
  bool m_placed = false;
};

}  // namespace kyps::ide
