/*
 * Shows help pages in a QTextBrowser under a bar of one button per HelpPage. Every page goes
 * through write, which keeps the page's original HTML in m_html and shows it as rewritten by
 * PageForPaper for the current paper. setDark changes the browser's colours and default style
 * sheet and writes the kept page again, so each switch starts from the original and not from an
 * already lightened copy.
 */
#include "ide/help/help_window.h"

#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ide/window/page_markup.h"

namespace kyps::ide {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
  setWindowTitle(QStringLiteral("Βοήθεια"));
  setObjectName(QStringLiteral("THelpForm"));
  resize(658, 450);
  auto* bar = new QToolBar(this);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (int i = 0; i < kHelpPageCount; ++i) {
    const auto page = static_cast<HelpPage>(i);
    auto* button = new QToolButton(bar);
    button->setText(HelpPageCaption(page));
    // The buttons' object names count from 1, where the loop counts from 0.
    button->setObjectName(QStringLiteral("AdvGlowButton%1").arg(i + 1));
    connect(button, &QToolButton::clicked, this, [this, page] { showHelpPage(page); });
    bar->addWidget(button);
    m_buttons[static_cast<size_t>(i)] = button;
  }
  m_browser = new QTextBrowser(this);
  m_browser->setObjectName(QStringLiteral("WebBrowser1"));
  m_browser->setAccessibleName(QStringLiteral("Σελίδα βοήθειας"));
  // Links do not navigate inside the view; a click only emits the browser's anchorClicked.
  m_browser->setOpenLinks(false);
  m_browser->setFont(PageFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(m_browser);
  // Installs the light style before any page is written; m_html is still empty, so nothing is
  // rewritten.
  setDark(false);
}

void HelpWindow::showHelpPage(HelpPage page)
{
  write(HelpPageHtml(page));
  present();
}

void HelpWindow::showPage(const QString& html)
{
  write(NestedPage(html));
  present();
}

void HelpWindow::setDark(bool dark)
{
  m_dark = dark;
  // A style sheet, since the main window's own would otherwise paint the paper.
  m_browser->setStyleSheet(dark ? QStringLiteral("QTextBrowser { background: #2a2d32; color: #e8e8e8; }")
                                : QStringLiteral("QTextBrowser { background: white; color: black; }"));
  m_browser->document()->setDefaultStyleSheet(HelpStyleSheet(dark));
  if (!m_html.isEmpty()) write(m_html);
}

// A new document replaces the old one, as a browser's open, write, close.
void HelpWindow::write(const QString& html)
{
  m_html = html;
  m_browser->setHtml(PageForPaper(html, m_dark));
}

void HelpWindow::present()
{
  if (!m_placed) {
    m_placed = true;
    // Centred on the screen only at the first showing; focus then goes to the browser so the
    // keyboard scrolls the page.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  }
  show();
  raise();
  activateWindow();
  m_browser->setFocus();
}

}  // namespace kyps::ide
