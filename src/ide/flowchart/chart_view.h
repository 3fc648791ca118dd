#pragma once
// The view of the chart: zoom in whole percent, panning by dragging while the
// chart is locked and a selection band while it is not, the wheel scrolling
// up and down (with Ctrl it zooms).
#include <QGraphicsView>

namespace kyps::ide {

class ChartScene;

class ChartView final : public QGraphicsView {
  Q_OBJECT

 public:
  static constexpr int kZoomStep = 10;
  static constexpr int kLeastZoomOut = 10;  // zooming out works above this

  explicit ChartView(ChartScene* scene, QWidget* parent = nullptr);

  int zoom() const { return m_zoom; }
  void setZoom(int percent);  // at least 1
  void zoomIn() { setZoom(m_zoom + kZoomStep); }
  void zoomOut();
  // The zoom at which (0, 0) to the given right and bottom edges fits the
  // visible area, rounded down to whole percent.
  int zoomToFit(double right, double bottom) const;

  void setLocked(bool locked);

 signals:
  void zoomChanged(int percent);

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  int m_zoom = 100;
};

}  // namespace kyps::ide
