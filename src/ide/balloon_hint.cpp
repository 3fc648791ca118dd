/*
 * A frameless tool-tip window with a bold title over escaped text, placed at a global point and
 * hidden by a single-shot timer or by a click.
 */
#include "balloon_hint.h"

namespace kyps::ide {

BalloonHint::BalloonHint(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
  setObjectName(QStringLiteral("Balloon"));
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(6);
  setTextFormat(Qt::RichText);
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonHint::showAt(const QPoint& globalPos, const QString& title, const QString& text, int ms)
{
  // Both parts are escaped before the line ends become <br>, so any markup in them shows as plain
  // characters.
  setText(QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped().replace('\n', "<br>")));
  adjustSize();
  move(globalPos);
  show();
  // Calling again while the balloon is shown restarts the countdown.
  m_timer.start(ms);
}

void BalloonHint::mousePressEvent(QMouseEvent*) { hide(); }

}  // namespace kyps::ide
