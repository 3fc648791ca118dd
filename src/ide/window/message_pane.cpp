/*
 * Shows the engine's HTML messages in a browser and, below it, a strip with one link button to a
 * help page. showPage passes each page through NestedPage before display. offerTopic sets the
 * button text and remembers the page, and a click emits topicChosen with that page. Every part is
 * painted white with black text.
 */
#include "ide/window/message_pane.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ide/window/page_markup.h"

namespace kyps::ide {

// On hover, makes the label bold by changing a copy of its font, then lets the button handle the
// event.
void TopicButton::enterEvent(QEnterEvent* e)
{
  QFont f = font();
  f.setBold(true);
  setFont(f);
  QToolButton::enterEvent(e);
}

// Restores normal weight when the mouse leaves.
void TopicButton::leaveEvent(QEvent* e)
{
  QFont f = font();
  f.setBold(false);
  setFont(f);
  QToolButton::leaveEvent(e);
}

// Pages are written for white paper, whatever the window's look.
static void usePaper(QWidget* w)
{
  QPalette p = w->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

MessagePane::MessagePane(QWidget* parent) : QWidget(parent)
{
  m_browser = new QTextBrowser(this);
  m_browser->setObjectName(QStringLiteral("Msgs"));
  m_browser->setAccessibleName(QStringLiteral("Μηνύματα"));
  // The browser does not follow links.
  m_browser->setOpenLinks(false);
  m_browser->setFont(PageFont());
  m_browser->setFrameShape(QFrame::NoFrame);
  usePaper(m_browser);

  m_strip = new QWidget(this);
  m_strip->setObjectName(QStringLiteral("HelpTopicPanel"));
  usePaper(m_strip);
  m_topicButton = new TopicButton(m_strip);
  m_topicButton->setObjectName(QStringLiteral("HelpTopicLabel"));
  m_topicButton->setIcon(QIcon(QStringLiteral(":/icons/help_topic.svg")));
  m_topicButton->setIconSize(QSize(20, 20));
  m_topicButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_topicButton->setAutoRaise(true);
  m_topicButton->setCursor(Qt::PointingHandCursor);
  m_topicButton->setFocusPolicy(Qt::StrongFocus);
  QPalette link = m_topicButton->palette();
  // Sets the link colour for the button text.
  link.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
  m_topicButton->setPalette(link);
  auto* stripLayout = new QHBoxLayout(m_strip);
  stripLayout->setContentsMargins(24, 0, 6, 4);
  stripLayout->addWidget(m_topicButton);
  stripLayout->addStretch();
  // Hidden until offerTopic receives a caption.
  m_strip->hide();
  // The link stays while its message does: the pupil may come back to it.
  connect(m_topicButton, &QToolButton::clicked, this, [this] { emit topicChosen(m_topicPage); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_browser, 1);
  layout->addWidget(m_strip);
  usePaper(this);
}

void MessagePane::showPage(const QString& html)
{
  m_browser->setHtml(NestedPage(html));
}

QString MessagePane::pageText() const
{
  return m_browser->toPlainText();
}

void MessagePane::offerTopic(const QString& caption, const QString& page)
{
  // An empty caption clears the stored page as well.
  m_topicPage = caption.isEmpty() ? QString() : page;
  m_topicButton->setText(caption);
  m_topicButton->setAccessibleName(caption);
  m_strip->setVisible(!caption.isEmpty());
}

bool MessagePane::topicOffered() const
{
  // Uses isHidden rather than isVisible, so the answer holds even while the pane's tab is not
  // shown.
  return !m_strip->isHidden();
}

QString MessagePane::topicCaption() const
{
  return m_topicButton->text();
}

}  // namespace kyps::ide
