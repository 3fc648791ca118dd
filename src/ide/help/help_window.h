#pragma once
// The help window: the three pages "Γενικά", "Νέα χαρακτηριστικά" and
// "Συντακτικό" behind three buttons, and the help topics that the message
// page offers, in a view that follows the window's colours.
#include <QWidget>
#include <array>

#include "ide/help/help_pages.h"

class QTextBrowser;
class QToolButton;

namespace kyps::ide {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // Shows the window with one of its own pages; F1 and the tool button ask
  // for "Γενικά" every time, whatever the window showed last.
  void showHelpPage(HelpPage page);
  // Shows the window with a help topic of the message page.
  void showPage(const QString& html);
  // Dark or light paper; the page in view is written again.
  void setDark(bool dark);

  QTextBrowser* browser() const { return m_browser; }
  QToolButton* pageButton(HelpPage page) const { return m_buttons[static_cast<size_t>(page)]; }

 private:
  void write(const QString& html);
  void present();

  QTextBrowser* m_browser;
  std::array<QToolButton*, kHelpPageCount> m_buttons{};
  QString m_html;
  bool m_dark = false;
  bool m_placed = false;
};

}  // namespace kyps::ide
