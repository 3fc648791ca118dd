/*
 * Builds and keeps the graphics scene for one flowchart. setChart lays out the sheet, places the
 * unit titles and creates one item per visible block and line. It also fills index tables (block
 * to item, block to list entry, block to its lines) that every later lookup relies on. Items
 * report hovering, dragging and snapping back through the scene, which updates its own copy of the
 * diagram, reroutes the attached lines and emits the change as signals. An in-place text editor
 * can be opened on a block; finishEdit removes it, and either drops the text or writes it back
 * into the copy.
 */
#include "ide/flowchart/chart_scene.h"

#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <cstdlib>

#include "ide/editor/editor_text.h"
#include "ide/flowchart/chart_items.h"

namespace kyps::ide {
namespace {

// Snapping is measured from the origin of the block's unit, not from the sheet's, so blocks line
// up within each unit even when unit offsets are not multiples of 10.
constexpr int kGrid = 10;  // the snap grid's spacing

// The in-place editor: Escape drops the edit, leaving the editor keeps it.
class TextEditor final : public QGraphicsTextItem {
 public:
  // A Z value of 10 keeps the editor above the blocks (default 0) and the lines (1).
  TextEditor(ChartScene& scene, const QString& text) : QGraphicsTextItem(text), m_scene(scene)
  {
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setZValue(10);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override
  {
    // Escape is consumed here and never reaches the text item; finishEdit(false) removes this
    // editor without touching the block.
    if (e->key() == Qt::Key_Escape) {
      m_scene.finishEdit(false);
      return;
    }
    QGraphicsTextItem::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override
  {
    // When finishEdit itself removes this item, the resulting focus-out arrives after m_editor is
    // already null, so this second call returns at once instead of committing twice.
    QGraphicsTextItem::focusOutEvent(e);
    m_scene.finishEdit(true);
  }

 private:
  ChartScene& m_scene;
};

}  // namespace

ChartScene::ChartScene(QObject* parent) : QGraphicsScene(parent)
{
  // The sheet colour is held as a character view and turned into a QColor through a Latin-1
  // string.
  setBackgroundBrush(QColor(
      QLatin1String(flowchart::kSheetColour.data(), static_cast<qsizetype>(flowchart::kSheetColour.size()))));
  // A BSP index speeds up the point and area lookups that hovering and rubber-band selection make
  // on large sheets.
  setItemIndexMethod(BspTreeIndex);
}

void ChartScene::setChart(flowchart::Flowchart chart)
{
  // The editor must go before clear(), which deletes every item; otherwise m_editor would be left
  // pointing at a deleted item.
  finishEdit(false);
  clear();
  // clear() has just deleted the marked items, so the list is emptied without calling setMarked on
  // them. Resetting m_markedLine keeps the early return in markLine from skipping the next request
  // for the same line.
  m_marked.clear();
  m_markedLine = 0;
  m_chart = std::move(chart);
  const flowchart::Diagram& d = m_chart.diagram;
  // ArrangeSheet gives each unit's offset, its title position and the overall sheet size.
  m_sheet = flowchart::ArrangeSheet(d, m_metrics);
  // Units that the sheet does not place keep a (0, 0) offset.
  m_offsets.assign(d.units().size(), QPointF());
  for (const flowchart::UnitPlace& place : m_sheet.units) {
    m_offsets[static_cast<size_t>(place.unit)] = QPointF(place.dx, place.dy);
    const Text& title = d.units()[static_cast<size_t>(place.unit)].title;
    if (title.empty()) continue;
    // Untitled units get no heading. setPos takes the top-left corner, so the text is centred on
    // titleCentreX and raised by its ascent to sit on titleBaseline. For example, an advance of
    // 120 with a centre of 300 gives x = 240.
    auto* heading = addSimpleText(FromEngine(title), m_metrics.titleFont(m_sheet.titlePixelSize));
    const QFontMetrics fm(heading->font());
    heading->setPos(place.titleCentreX - fm.horizontalAdvance(heading->text()) / 2.0,
                    place.titleBaseline - fm.ascent());
  }
  // The scene rect is fixed to the sheet, so scrolling covers the whole sheet even where no item
  // is drawn.
  setSceneRect(sheetRect());

  const int blockCount = static_cast<int>(d.blocks().size());
  m_blocks.assign(static_cast<size_t>(blockCount), nullptr);
  m_entryOfBlock.assign(static_cast<size_t>(blockCount), -1);
  // Walking the entries backwards means that, when several entries name the same block, the
  // lowest-numbered entry is the one kept; blocks named by no entry stay -1.
  for (int e = static_cast<int>(m_chart.blocks.size()) - 1; e >= 0; --e)
    if (m_chart.blocks[static_cast<size_t>(e)].Block.valid())
      m_entryOfBlock[static_cast<size_t>(m_chart.blocks[static_cast<size_t>(e)].Block.index)] = e;
  for (int i = 0; i < blockCount; ++i) {
    // Invisible blocks get no item and stay null in m_blocks, so lookups through the table must
    // check for null.
    if (d.blocks()[static_cast<size_t>(i)].invisible()) continue;
    auto* item = new BlockItem(*this, flowchart::BlockId{i});
    addItem(item);
    m_blocks[static_cast<size_t>(i)] = item;
  }
  m_linesOfBlock.assign(static_cast<size_t>(blockCount), {});
  m_lines.assign(d.lines().size(), nullptr);
  for (int i = 0; i < static_cast<int>(d.lines().size()); ++i) {
    const flowchart::SideLine& line = d.lines()[static_cast<size_t>(i)];
    if (!line.visible) continue;
    auto* item = new LineItem(*this, flowchart::LineId{i});
    // Z value 1 draws lines above the blocks (0), which keeps arrow heads visible.
    item->setZValue(1);  // over the blocks, so that an arrow head is never hidden
    addItem(item);
    m_lines[static_cast<size_t>(i)] = item;
    // Each visible line is listed under both of its end blocks, so moving either end reroutes it.
    // A line whose two ends are the same block is listed twice.
    for (const flowchart::BlockId b : {line.source.block, line.target.block})
      if (d.has(b)) m_linesOfBlock[static_cast<size_t>(b.index)].push_back(i);
  }
  // A new chart always starts locked, which also commits any open edit.
  setLocked(true);
}

QPointF ChartScene::offsetOf(int unit) const
{
  // Unit numbers out of range map to a (0, 0) offset.
  return unit >= 0 && unit < static_cast<int>(m_offsets.size()) ? m_offsets[static_cast<size_t>(unit)]
                                                                : QPointF();
}

QRectF ChartScene::objectsRect() const
{
  // The bounding rect covers titles, lines, and an open editor if there is one.
  return itemsBoundingRect();
}

void ChartScene::setLocked(bool locked)
{
  m_locked = locked;
  // Locking commits an open edit rather than dropping it.
  if (locked) finishEdit(true);
}

int ChartScene::entryOf(flowchart::BlockId id) const
{
  // Returns -1 for an invalid id, for an id beyond the table, and for a block that no list entry
  // names.
  return id.valid() && id.index < static_cast<int>(m_entryOfBlock.size())
             ? m_entryOfBlock[static_cast<size_t>(id.index)]
             : -1;
}

BlockItem* ChartScene::itemOfEntry(int entry) const
{
  // Returns null for an entry out of range, for an entry with no valid block, and for an invisible
  // block.
  if (entry < 0 || entry >= static_cast<int>(m_chart.blocks.size())) return nullptr;
  const flowchart::BlockId id = m_chart.blocks[static_cast<size_t>(entry)].Block;
  return id.valid() && id.index < static_cast<int>(m_blocks.size()) ? m_blocks[static_cast<size_t>(id.index)]
                                                                    : nullptr;
}

int ChartScene::blockItemCount() const
{
  int n = 0;
  // Counts only visible blocks; invisible ones hold null.
  for (const BlockItem* item : m_blocks) n += item != nullptr;
  return n;
}

// Every block of the line: a loop's statement and its extra boxes, but not
// its loop entry point, which stands for no line of its own.
void ChartScene::markLine(int line)
{
  // Asking again for the same line does nothing.
  if (line == m_markedLine) return;
  for (BlockItem* item : m_marked) item->setMarked(false);
  m_marked.clear();
  m_markedLine = line;
  if (line <= 0) return;
  for (int e = 0; e < static_cast<int>(m_chart.blocks.size()); ++e) {
    const flowchart::Tblock& entry = m_chart.blocks[static_cast<size_t>(e)];
    // Entry line numbers can be negative and are compared by absolute value.
    if (std::abs(entry.Line) != line || entry.Kind == flowchart::EntryKind::Loop) continue;
    if (BlockItem* item = itemOfEntry(e)) {
      item->setMarked(true);
      m_marked.push_back(item);
    }
  }
  // Each view scrolls until the first marked block shows with a 40-pixel margin.
  if (!m_marked.empty())
    for (QGraphicsView* view : views()) view->ensureVisible(m_marked.front(), 40, 40);
}

QPointF ChartScene::snapped(flowchart::BlockId id, QPointF pos) const
{
  const QPointF offset = offsetOf(m_chart.diagram.block(id).unit);
  const QPointF local = pos - offset;
  // Example: with a unit offset of (200, 0), the point (237, 14) is (37, 14) locally, which rounds
  // to (40, 10), giving (240, 10) on the sheet.
  return offset + QPointF(std::round(local.x() / kGrid) * kGrid, std::round(local.y() / kGrid) * kGrid);
}

void ChartScene::blockMoved(flowchart::BlockId id, QPointF pos)
{
  flowchart::Block& b = m_chart.diagram.block(id);
  const QPointF local = pos - offsetOf(b.unit);
  // Positions are stored in whole pixels in the unit's own coordinates. If the rounded position
  // has not changed, nothing is emitted and no line is rerouted.
  const int left = static_cast<int>(std::lround(local.x())), top = static_cast<int>(std::lround(local.y()));
  if (left == b.left && top == b.top) return;
  // The signal carries the change from the old position, emitted before storing, so receivers can
  // apply the same shift to their own copy.
  emit blockShifted(id.index, left - b.left, top - b.top);
  b.left = left;
  b.top = top;
  if (id.index >= static_cast<int>(m_linesOfBlock.size())) return;
  for (const int l : m_linesOfBlock[static_cast<size_t>(id.index)])
    if (LineItem* item = m_lines[static_cast<size_t>(l)]) item->reroute();
}

void ChartScene::editBlockText(flowchart::BlockId id)
{
  // Any other open edit is committed first, so only one editor exists at a time.
  finishEdit(true);
  BlockItem* item = m_blocks.at(static_cast<size_t>(id.index));
  const flowchart::Block& b = m_chart.diagram.block(id);
  QString text = FromEngine(b.text);
  // Block text uses CR LF line breaks while the editor uses LF; finishEdit converts them back.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  auto* editor = new TextEditor(*this, text);
  editor->setFont(m_metrics.qfont());
  editor->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  // The editor is at least 80 wide. A narrower block gets it centred over the block: a width of 60
  // shifts it left by (60 − 80) / 2 = 10.
  editor->setTextWidth(std::max(b.width, 80));
  editor->setPos(item->pos() + QPointF(std::min(0, b.width - 80) / 2.0, 0));
  editor->setDefaultTextColor(Qt::black);
  addItem(editor);
  m_editor = editor;
  m_edited = id;
  // Focusing the editor and selecting all of its text means the first keystroke replaces the text.
  editor->setFocus();
  QTextCursor all(editor->document());
  all.select(QTextCursor::Document);
  editor->setTextCursor(all);
}

void ChartScene::finishEdit(bool keep)
{
  if (!m_editor) return;
  QGraphicsTextItem* editor = m_editor;
  m_editor = nullptr;  // focus leaves the editor while it is removed
  if (keep) {
    QString text = editor->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const Text engineText = ToEngine(text).text;
    flowchart::Block& b = m_chart.diagram.block(m_edited);
    // Unchanged text neither refreshes the item nor emits a signal.
    if (engineText != b.text) {
      b.text = engineText;
      m_blocks[static_cast<size_t>(m_edited.index)]->refresh();
      emit blockTextEdited(m_edited.index,
                           QByteArray(engineText.data(), static_cast<qsizetype>(engineText.size())));
    }
  }
  removeItem(editor);
  // deleteLater is used because this can run inside the editor's own key or focus handler, where
  // deleting it at once would pull the object out from under the running call.
  editor->deleteLater();
}

}  // namespace kyps::ide
