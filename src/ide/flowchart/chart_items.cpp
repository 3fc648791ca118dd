/*
 * Draws the chart's blocks and side lines as graphics items that look up their geometry and style
 * in the scene's chart model by id each time they are used. A BlockItem caches its outline, placed
 * texts and bounds in refresh. It paints the shadow, fill, outline, run mark, texts and selection
 * frame in that order. When it is moved, the scene snaps the position and is told of the result. A
 * LineItem caches its route, arrow head, label and a widened hit area in reroute. Both kinds leave
 * presses to the view while the scene is locked.
 */
#include "ide/flowchart/chart_items.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>

#include "flowchart/measures.h"
#include "flowchart/routing.h"
#include "flowchart/sheet.h"
#include "flowchart/text_layout.h"
#include "ide/editor/editor_text.h"
#include "ide/flowchart/chart_scene.h"

namespace kyps::ide {
namespace {

using flowchart::Block;
using flowchart::BlockKind;
using flowchart::BlockShape;
using flowchart::Fill;

QColor Colour(std::string_view hex)
{
  return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size())));
}

// Lines of one pixel on whole coordinates cover whole pixels at 100 %.
constexpr double kHalf = 0.5;

QPainterPath Outline(const Block& b)
{
  const double w = b.width, h = b.height;
  QPainterPath path;
  if (b.kind == BlockKind::Data) {
    // The slant is capped at a quarter of the width, so a block 40 wide slants by at most 10 and
    // keeps a top and bottom edge.
    const double slant = std::min(flowchart::kDataSlant, b.width / 4);
    path.addPolygon(QPolygonF({{slant, 0}, {w, 0}, {w - slant, h}, {0, h}, {slant, 0}}));
  } else if (b.shape == BlockShape::bsDiamond) {
    // The corners are the link points, so that lines meet the tips exactly.
    const double cx = flowchart::Halved(b.width), cy = flowchart::Halved(b.height);
    // The diamond's four corners are the middles of the bounding box's sides.
    path.addPolygon(QPolygonF({{cx, 0}, {w, cy}, {cx, h}, {0, cy}, {cx, 0}}));
  } else if (b.shape == BlockShape::bsEllipse) {
    path.addEllipse(QRectF(0, 0, w, h));
  } else {
    path.addRect(QRectF(0, 0, w, h));
  }
  return path.translated(kHalf, kHalf);
}

std::vector<DrawnText> Drawn(const std::vector<flowchart::PlacedLine>& lines, QPointF shift)
{
  std::vector<DrawnText> out;
  for (const flowchart::PlacedLine& p : lines)
    out.push_back({FromEngine(p.text), QPointF(p.centreX - p.width / 2, p.baseline) + shift, p.width});
  return out;
}

QRectF TextBounds(const std::vector<DrawnText>& texts, const ChartFontMetrics& m)
{
  QRectF r;
  for (const DrawnText& t : texts)
    r |= QRectF(t.baseline.x(), t.baseline.y() - m.ascent(), t.width + 1, m.lineHeight());
  return r;
}

void DrawTexts(QPainter* p, const std::vector<DrawnText>& texts, const QFont& font)
{
  p->setFont(font);
  p->setPen(Qt::black);
  for (const DrawnText& t : texts) p->drawText(t.baseline + QPointF(kHalf, kHalf), t.text);
}

void DrawSelection(QPainter* p, const QStyleOptionGraphicsItem* option, const QRectF& r)
{
  if (!(option->state & QStyle::State_Selected)) return;
  // A pen width of 0 is cosmetic, so the dashed frame stays one pixel wide at every zoom.
  QPen pen(QColor(0x1C, 0x52, 0x8F), 0, Qt::DashLine);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->drawRect(r);
}

}  // namespace

// ---- blocks ----------------------------------------------------------------

BlockItem::BlockItem(ChartScene& scene, flowchart::BlockId id) : m_scene(scene), m_id(id)
{
  setAcceptHoverEvents(true);
  const Block& b = scene.chart().diagram.block(id);
  // The item's scene position is its unit's offset plus the block's left and top in the diagram.
  setPos(scene.offsetOf(b.unit) + QPointF(b.left, b.top));
  // From here on a move is the user's, and snaps to the grid.
  setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
  refresh();
}

void BlockItem::refresh()
{
  // prepareGeometryChange has to come before m_bounds changes, or the scene keeps stale areas.
  prepareGeometryChange();
  const Block& b = m_scene.chart().diagram.block(m_id);
  m_outline = Outline(b);
  // Placed texts come in diagram coordinates; subtracting left and top makes them local to the
  // item.
  m_texts = Drawn(flowchart::PlaceBlockText(b, m_scene.metrics()), QPointF(-b.left, -b.top));
  const int shadow = b.style.shadow ? flowchart::kShadowOffset : 0;
  // The two-pixel margin holds the outline and the selection frame drawn at -1, the shadow widens
  // the box by its offset, and texts that overflow the block are added.
  m_bounds =
      QRectF(-2, -2, b.width + shadow + 4, b.height + shadow + 4) | TextBounds(m_texts, m_scene.metrics());
  update();
}

QRectF BlockItem::boundingRect() const
{
  return m_bounds;
}

void BlockItem::paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget*)
{
  const Block& b = m_scene.chart().diagram.block(m_id);
  // Far out, texts and shadows are too small to see and a whole chart of
  // thousands of blocks is drawn at every frame.
  const bool detailed = option->levelOfDetailFromTransform(p->worldTransform()) >= 0.25;
  p->setRenderHint(QPainter::Antialiasing, detailed);
  if (b.style.shadow && detailed) {
    p->setPen(Qt::NoPen);
    p->setBrush(Colour(flowchart::kShadowColour));
    p->drawPath(m_outline.translated(flowchart::kShadowOffset, flowchart::kShadowOffset));
  }
  switch (b.style.fill) {
    case Fill::White:
      p->setBrush(Colour(flowchart::kWhiteColour));
      break;
    case Fill::Black:
      p->setBrush(Colour(flowchart::kBlackColour));
      break;
    case Fill::Gradient: {
      QLinearGradient gradient(0, 0, b.width, b.height);
      gradient.setColorAt(0, Colour(flowchart::kWhiteColour));
      gradient.setColorAt(1, Colour(flowchart::kGradientColour));
      p->setBrush(gradient);
      break;
    }
  }
  p->setPen(QPen(Qt::black, 1));
  p->drawPath(m_outline);
  // The run mark is drawn over the outline, 3 pixels wide, without a fill so the block's fill
  // stays visible.
  if (m_marked) {
    p->setPen(QPen(QColor(0xE0, 0x70, 0x00), 3));
    p->setBrush(Qt::NoBrush);
    p->drawPath(m_outline);
  }
  if (detailed) DrawTexts(p, m_texts, m_scene.metrics().qfont());
  // The selection frame lies one pixel outside the block.
  DrawSelection(p, option, QRectF(-1, -1, b.width + 2, b.height + 2));
}

void BlockItem::setMarked(bool marked)
{
  // An unchanged mark causes no repaint.
  if (marked == m_marked) return;
  m_marked = marked;
  update();
}

QVariant BlockItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
  // For ItemPositionChange Qt uses the returned value as the new position, so the scene's snapped
  // point replaces the dragged one; once the move is done, the scene is told so that lines can
  // follow.
  if (change == ItemPositionChange) return m_scene.snapped(m_id, value.toPointF());
  if (change == ItemPositionHasChanged) m_scene.blockMoved(m_id, value.toPointF());
  return QGraphicsItem::itemChange(change, value);
}

void BlockItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
  m_scene.blockEntered(m_id);
}

void BlockItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
  m_scene.blockLeft();
}

// Locked, the press belongs to the view, which pans.
void BlockItem::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
  if (m_scene.locked())
    e->ignore();
  else
    QGraphicsItem::mousePressEvent(e);
}

void BlockItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e)
{
  const Block& b = m_scene.chart().diagram.block(m_id);
  // A locked scene or a block that is not editable passes the double click on instead of opening
  // the editor.
  if (m_scene.locked() || !b.style.editable) {
    e->ignore();
    return;
  }
  m_scene.editBlockText(m_id);
}

// ---- lines -----------------------------------------------------------------

LineItem::LineItem(ChartScene& scene, flowchart::LineId id) : m_scene(scene), m_id(id)
{
  setFlags(ItemIsSelectable);
  reroute();
}

void LineItem::reroute()
{
  prepareGeometryChange();
  const flowchart::Diagram& d = m_scene.chart().diagram;
  const flowchart::SideLine& line = d.line(m_id);
  const std::vector<flowchart::Point> route = flowchart::Route(d, line);
  // A negative unit from unitOf is treated as unit 0 for the offset.
  const QPointF shift = m_scene.offsetOf(std::max(d.unitOf(line), 0));
  m_route.clear();
  m_arrow.clear();
  for (const flowchart::Point pt : route) m_route << QPointF(pt.x, pt.y) + shift;
  if (route.size() >= 2 && line.arrow == flowchart::ArrowHead::Solid) {
    const flowchart::Point tip = route.back(), from = route[route.size() - 2];
    // The direction of the last segment as unit steps: from (10,0) to (10,20) gives ux 0 and uy 1.
    const int ux = tip.x == from.x ? 0 : (tip.x > from.x ? 1 : -1);
    const int uy = tip.y == from.y ? 0 : (tip.y > from.y ? 1 : -1);
    const QPointF t(tip.x, tip.y),
        base(tip.x - ux * flowchart::kArrowLength, tip.y - uy * flowchart::kArrowLength);
    // The side vector is perpendicular to the last segment; with ux 0 and uy 1 it is horizontal,
    // so the base corners lie left and right of the vertical line.
    const QPointF side(uy * flowchart::kArrowHalfWidth, ux * flowchart::kArrowHalfWidth);
    m_arrow = QPolygonF({t + shift, base + side + shift, base - side + shift});
  }
  m_label = Drawn(flowchart::PlaceLabel(line.label, route, m_scene.metrics()), shift);
  QPainterPath path;
  path.addPolygon(m_route);
  QPainterPathStroker stroker;
  // The hit area is a band 6 wide, 3 on each side of the route, with the arrow head added so that
  // clicking the head also selects the line.
  stroker.setWidth(6);
  m_hitArea = stroker.createStroke(path);
  m_hitArea.addPolygon(m_arrow);
  m_bounds = m_hitArea.boundingRect().adjusted(-2, -2, 2, 2) | TextBounds(m_label, m_scene.metrics());
  update();
}

void LineItem::paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget*)
{
  p->setPen(QPen(Qt::black, 1));
  p->setBrush(Qt::NoBrush);
  // Half a pixel, as for blocks, keeps the one-pixel route sharp at 100 %.
  p->drawPolyline(m_route.translated(kHalf, kHalf));
  if (!m_arrow.isEmpty()) {
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::black);
    p->drawPolygon(m_arrow.translated(kHalf, kHalf));
  }
  // Labels follow the same quarter-size threshold as block texts.
  if (option->levelOfDetailFromTransform(p->worldTransform()) >= 0.25)
    DrawTexts(p, m_label, m_scene.metrics().qfont());
  if (option->state & QStyle::State_Selected) {
    p->setPen(QPen(QColor(0x1C, 0x52, 0x8F), 0, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    // A selected line shows the outline of its hit area, dashed.
    p->drawPath(m_hitArea);
  }
}

void LineItem::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
  if (m_scene.locked())
    e->ignore();
  else
    QGraphicsItem::mousePressEvent(e);
}

}  // namespace kyps::ide
