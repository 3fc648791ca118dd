/*
 * Provides the console's gutter widget, which hands its painting back to ConsoleView::paintGutter,
 * and the drawing of the input marker inside one gutter cell.
 */
#include "ide/run/console_gutter.h"

#include <QPainter>
#include <QPainterPath>

#include "ide/run/console_view.h"

namespace kyps::ide {

ConsoleGutter::ConsoleGutter(ConsoleView& view) : QWidget(&view), m_view(view)
{
  setObjectName(QStringLiteral("ScreenGutter"));
}

void ConsoleGutter::paintEvent(QPaintEvent* e)
{
  m_view.paintGutter(e);
}

void DrawInputMarker(QPainter& painter, const QRect& cell)
{
  // For a 16×20 cell, size is min(12, 18) = 12 and half is 6; the arrow's tip sits half to the
  // right of centre, with a notch at 0.3 half to the left.
  const int size = std::min(cell.width() - 4, cell.height() - 2);
  const QPointF centre = QRectF(cell).center();
  const qreal half = size / 2.0;
  QPainterPath arrow;
  arrow.moveTo(centre.x() - half * 0.8, centre.y() - half);
  arrow.lineTo(centre.x() + half, centre.y());
  arrow.lineTo(centre.x() - half * 0.8, centre.y() + half);
  arrow.lineTo(centre.x() - half * 0.3, centre.y());
  arrow.closeSubpath();
  // save and restore keep the caller's pen, brush and render hints unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x10, 0x60, 0x20), 1));
  painter.setBrush(QColor(0x30, 0xB0, 0x40));
  painter.drawPath(arrow);
  painter.restore();
}

}  // namespace kyps::ide
