/*
 * Shows the about window: a borderless, always-on-top picture with rounded corners, drawn in
 * paintEvent from a gradient and an SVG, with white labels laid on it at fixed places. Every label
 * except the guide link ignores the mouse, so a left click anywhere else reaches mousePressEvent
 * and closes the window. The link and its icon are watched by eventFilter, which turns the link
 * yellow while the mouse is over either of them and, on a left click, closes the window and then
 * emits guideWanted.
 */
#include "ide/help/about_window.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSvgRenderer>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the resource set "help" is registered from
// this global function, which the constructor calls before any picture is loaded.
static void initPictures()
{
  Q_INIT_RESOURCE(help);
}

namespace kyps::ide {
namespace {

// The window's size and corner radius, shared by the mask and by paintEvent so that the painted
// outline and the clickable outline agree.
constexpr int kWidth = 369;
constexpr int kHeight = 411;
constexpr int kCorner = 28;

// Every label gets the pointing-hand cursor, so the whole picture looks like something to click.
QLabel* whiteLabel(const QString& text, const QFont& font, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

QFont fontOf(const QString& family, int pixels, bool bold = false, bool italic = false)
{
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

QString AboutWindow::versionText()
{
  return QStringLiteral("Έκδοση %1").arg(QStringLiteral(KYPS_VERSION));
}

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  initPictures();
  setObjectName(QStringLiteral("TSplashForm"));
  setWindowTitle(QStringLiteral("Πληροφορίες"));
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, kWidth, kHeight), kCorner, kCorner);
  // The mask cuts off the corners outside the rounded rectangle, so they are neither drawn nor
  // clickable.
  setMask(QRegion(outline.toFillPolygon().toPolygon()));

  auto* version = whiteLabel(versionText(), fontOf(QStringLiteral("Verdana"), 13, true), this);
  version->setGeometry(0, 200, kWidth, 20);
  auto* name =
      whiteLabel(QStringLiteral("Κυψελίδα"), fontOf(QStringLiteral("Times New Roman"), 40, true, true), this);
  name->setGeometry(0, 222, kWidth, 56);
  auto* shadow = new QGraphicsDropShadowEffect(name);
  shadow->setColor(QColor(0x00, 0x00, 0x80));
  shadow->setOffset(3, 3);
  shadow->setBlurRadius(0);
  name->setGraphicsEffect(shadow);
  auto* subtitle = whiteLabel(QStringLiteral("Περιβάλλον μάθησης της ΓΛΩΣΣΑΣ"),
                              fontOf(QStringLiteral("Tahoma"), 14), this);
  subtitle->setGeometry(0, 280, kWidth, 22);
  auto* licence =
      whiteLabel(QStringLiteral("Ελεύθερο λογισμικό, με άδεια %1").arg(QStringLiteral(KYPS_LICENSE)),
                 fontOf(QStringLiteral("Tahoma"), 11), this);
  licence->setGeometry(0, 318, kWidth, 18);
  // These labels let clicks through to the window, which closes on a left click; the link is left
  // out so that it can take its own clicks.
  for (QLabel* label : {version, name, subtitle, licence})
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

  m_linkIcon = new QLabel(this);
  m_linkIcon->setPixmap(QIcon(QStringLiteral(":/icons/help.svg")).pixmap(16, 16));
  m_linkIcon->setCursor(Qt::PointingHandCursor);
  m_link = whiteLabel(QStringLiteral("Οδηγός του προγράμματος"), fontOf(QStringLiteral("Verdana"), 12), this);
  m_link->setObjectName(QStringLiteral("Label4"));
  m_link->adjustSize();
  // The icon (16 pixels) and a 6-pixel gap come before the text, 22 in all, and the pair is
  // centred: a link 180 wide gives (369 − 180 − 22) / 2 = 83, so the icon sits at 83 and the text
  // at 105.
  const int linkLeft = (kWidth - m_link->width() - 22) / 2;
  m_linkIcon->setGeometry(linkLeft, 356, 16, 16);
  m_link->move(linkLeft + 22, 354);
  for (QWidget* w : {static_cast<QWidget*>(m_link), static_cast<QWidget*>(m_linkIcon)})
    w->installEventFilter(this);
}

void AboutWindow::present()
{
  // Only the first showing centres the window on its screen; later showings leave it where it was.
  if (!m_placed) {
    m_placed = true;
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  }
  show();
  raise();
}

void AboutWindow::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, kHeight);
  back.setColorAt(0, QColor(0x2F, 0x5D, 0x9E));
  back.setColorAt(1, QColor(0x12, 0x26, 0x4A));
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(rect(), kCorner, kCorner);
  QSvgRenderer icon(QStringLiteral(":/pictures/kypselida.svg"));
  // The SVG is drawn 190 pixels square, centred across the width: (369 − 190) / 2 = 89.5 from the
  // left, 12 from the top.
  icon.render(&p, QRectF((kWidth - 190) / 2.0, 12, 190, 190));
}

void AboutWindow::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) close();
}

// The link: yellow under the mouse, and a click opens the guide.
bool AboutWindow::eventFilter(QObject* watched, QEvent* e)
{
  // Enter and Leave return false so the labels still get them; a left press returns true, so it
  // goes no further once the window has closed.
  if (watched != m_link && watched != m_linkIcon) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::Enter:
      m_link->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
      return false;
    case QEvent::Leave:
      m_link->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
      return false;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
      close();
      emit guideWanted();
      return true;
    default:
      return false;
  }
}

}  // namespace kyps::ide
