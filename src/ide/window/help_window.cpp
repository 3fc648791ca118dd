/*
 * Shows help as a separate top-level window that stays above the others, holding a single
 * QTextBrowser with the page font and black text on white paper. Links are not followed inside the
 * view. Each showPage call wraps the HTML with NestedPage, loads it, then raises the window and
 * focuses the view.
 */
#include "ide/window/help_window.h"

#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ide/window/page_markup.h"

namespace kyps::ide {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
  setWindowTitle(QStringLiteral("Βοήθεια"));
  setObjectName(QStringLiteral("THelpForm"));
  resize(658, 450);
  m_browser = new QTextBrowser(this);
  m_browser->setObjectName(QStringLiteral("WebBrowser1"));
  m_browser->setAccessibleName(QStringLiteral("Σελίδα βοήθειας"));
  // With link following off, a click on a link leaves the shown page in place.
  m_browser->setOpenLinks(false);
  m_browser->setFont(PageFont());
  QPalette paper = m_browser->palette();
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  m_browser->setPalette(paper);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_browser);
}

void HelpWindow::showPage(const QString& html)
{
  // Centring happens only on the first show, so later calls keep wherever the user has moved the
  // window.
  if (!m_placed) {
    m_placed = true;
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  }
  m_browser->setHtml(NestedPage(html));
  show();
  raise();
  activateWindow();
  m_browser->setFocus();
}

}  // namespace kyps::ide
