/*
 * Shows a small tool-tip window with an optional icon, a bold title and a text, hidden again after
 * kShownMs or on a click. Both showAt() overloads fill the labels and resize first; popUp() then
 * places it on screen and restarts the timer.
 */
#include "ide/widgets/balloon.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "ide/window/engine_icons.h"

namespace kyps::ide {

Balloon::Balloon(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint),
      m_icon(new QLabel(this)),
      m_title(new QLabel(this)),
      m_text(new QLabel(this))
{
  setObjectName(QStringLiteral("Balloon"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  paper.setColor(QPalette::WindowText, Qt::black);
  setPalette(paper);
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 10, 8);
  layout->addWidget(m_icon, 0, 0, Qt::AlignTop);
  layout->addWidget(m_title, 0, 1);
  layout->addWidget(m_text, 1, 1);
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void Balloon::showAt(QWidget* anchor, const QString& title, const QString& text, int icon)
{
  setContents(title, text, icon);
  // setContents() resizes the balloon before width() is read, so it is centred on the anchor at
  // its new size, a third of the way down.
  popUp(anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() / 3)));
}

void Balloon::showAt(QPoint at, const QString& title, const QString& text, int icon)
{
  setContents(title, text, icon);
  popUp(at);
}

// Kept on the screen that holds the point.
void Balloon::popUp(QPoint at)
{
  if (const QScreen* screen = QGuiApplication::screenAt(at)) {
    const QRect room = screen->availableGeometry();
    // qMax keeps the upper bound no lower than the lower one when the balloon is larger than the
    // screen, which puts it at the left or top edge. With a screen from 0 to 1919 and a 300-pixel
    // balloon at x 1800, x becomes 1619. A point on no screen is used unchanged.
    at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - width())));
    at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() - height())));
  }
  move(at);
  show();
  raise();
  // Restarting means a balloon shown again stays the full time.
  m_timer.start(kShownMs);
}

void Balloon::setContents(const QString& title, const QString& text, int icon)
{
  const QString file = IconFileFor(icon);
  m_icon->setPixmap(file.isEmpty() ? QPixmap() : QIcon(file).pixmap(24, 24));
  m_icon->setVisible(!file.isEmpty());
  m_title->setText(title);
  m_text->setText(text);
  adjustSize();
}

QString Balloon::title() const
{
  return isVisible() ? m_title->text() : QString();
}

QString Balloon::text() const
{
  return isVisible() ? m_text->text() : QString();
}

void Balloon::mousePressEvent(QMouseEvent*)
{
  hide();
}

}  // namespace kyps::ide
