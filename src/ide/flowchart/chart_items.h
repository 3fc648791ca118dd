#pragma once
// The drawn objects of the chart window: a block with its shape, fill, shadow
// and text, and a side line with its arrow head and label. Both draw what the
// chart model holds; the scene places them on the sheet.
#include <QGraphicsItem>
#include <QPainterPath>
#include <vector>

#include "flowchart/side_line.h"

namespace kyps::ide {

class ChartScene;

struct DrawnText {
  QString text;
  QPointF baseline;  // left end of the baseline
  int width = 0;
};

class BlockItem final : public QGraphicsItem {
 public:
  BlockItem(ChartScene& scene, flowchart::BlockId id);

  flowchart::BlockId id() const { return m_id; }
  QRectF boundingRect() const override;
  QPainterPath shape() const override { return m_outline; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Shape and text again, after the model's block changed its text.
  void refresh();
  // The mark of the line a run has reached.
  void setMarked(bool marked);
  bool marked() const { return m_marked; }
  const std::vector<DrawnText>& texts() const { return m_texts; }

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  ChartScene& m_scene;
  flowchart::BlockId m_id;
  QPainterPath m_outline;
  QRectF m_bounds;
  std::vector<DrawnText> m_texts;
  bool m_marked = false;
};

class LineItem final : public QGraphicsItem {
 public:
  LineItem(ChartScene& scene, flowchart::LineId id);

  QRectF boundingRect() const override { return m_bounds; }
  QPainterPath shape() const override { return m_hitArea; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The route again, after one of its blocks moved.
  void reroute();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  ChartScene& m_scene;
  flowchart::LineId m_id;
  QPolygonF m_route;
  QPolygonF m_arrow;
  std::vector<DrawnText> m_label;
  QRectF m_bounds;
  QPainterPath m_hitArea;
};

}  // namespace kyps::ide
