/*
 * Shows the chart scene with zoom applied as a uniform scale transform in whole percent. The drag
 * mode switches with the scene's lock: hand panning while locked, a selection band while unlocked.
 * Ctrl+wheel is turned into zoom steps instead of scrolling.
 */
#include "ide/flowchart/chart_view.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ide/flowchart/chart_scene.h"

namespace kyps::ide {

ChartView::ChartView(ChartScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setViewportUpdateMode(SmartViewportUpdate);
  setOptimizationFlags(DontSavePainterState);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setLocked(true);
}

void ChartView::setZoom(int percent)
{
  // The transform is always reapplied, but zoomChanged is emitted only when the percentage
  // actually changes.
  percent = std::max(percent, 1);
  const bool changed = percent != m_zoom;
  m_zoom = percent;
  setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
  if (changed) emit zoomChanged(percent);
}

void ChartView::zoomOut()
{
  // At 10 % or below nothing happens; from 15 % a step gives 5 %.
  if (m_zoom > kLeastZoomOut) setZoom(m_zoom - kZoomStep);
}

int ChartView::zoomToFit(double right, double bottom) const
{
  const QSize area = viewport()->size();
  // Example: an 800×600 viewport with edges at 1600 and 900 gives min(0.5, 0.667), which is 50 %.
  // The small epsilon keeps values such as 0.29 × 100 from flooring to 28.
  const double scale = std::min(area.width() / std::max(right, 1.0), area.height() / std::max(bottom, 1.0));
  return std::max(1, static_cast<int>(std::floor(scale * 100.0 + 1e-9)));
}

void ChartView::setLocked(bool locked)
{
  // The scene given to the constructor is taken to be a ChartScene.
  setDragMode(locked ? ScrollHandDrag : RubberBandDrag);
  static_cast<ChartScene*>(scene())->setLocked(locked);
}

void ChartView::wheelEvent(QWheelEvent* e)
{
  // The Ctrl+wheel event is accepted even when its vertical delta is zero, so it never scrolls.
  if (e->modifiers() & Qt::ControlModifier) {
    if (e->angleDelta().y() > 0)
      zoomIn();
    else if (e->angleDelta().y() < 0)
      zoomOut();
    e->accept();
    return;
  }
  QGraphicsView::wheelEvent(e);
}

}  // namespace kyps::ide
