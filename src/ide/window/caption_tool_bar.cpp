/*
 * Reserves a strip below the tool bar's buttons through a bottom contents margin. After the normal
 * tool bar painting, it shades that strip and draws the bar's title in it. Turning the caption off
 * removes the margin and skips the drawing.
 */
#include "ide/window/caption_tool_bar.h"

#include <QPainter>

namespace kyps::ide {

CaptionToolBar::CaptionToolBar(const QString& caption, QWidget* parent) : QToolBar(caption, parent)
{
  setAccessibleName(caption);
  setCaptionShown(true);
}

int CaptionToolBar::captionHeight() const
{
  return fontMetrics().height() + 2;
}

void CaptionToolBar::setCaptionShown(bool shown)
{
  m_captionShown = shown;
  setContentsMargins(0, 0, 0, shown ? captionHeight() : 0);
  update();
}

void CaptionToolBar::paintEvent(QPaintEvent* e)
{
  QToolBar::paintEvent(e);
  if (!m_captionShown) return;
  // A bar stretched to the end of the dock keeps its caption under its buttons.
  int right = 0;
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible()) right = qMax(right, child->geometry().right());
  QPainter painter(this);
  // The band runs from the left edge to 4 pixels past the rightmost visible child and is at least
  // 60 wide. For example, children ending at x=200 give a width of 204.
  const QRect band(0, height() - captionHeight() - 1, qMax(right + 4, 60), captionHeight());
  QColor shade = palette().color(QPalette::Dark);
  shade.setAlpha(40);
  painter.fillRect(band.adjusted(2, 0, -2, 0), shade);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(band, Qt::AlignCenter, windowTitle());
}

}  // namespace kyps::ide
