#pragma once
// The chart on one sheet, as the window shows it: every unit side by side
// under its title, each object of the model drawn by an item of its own.
// The scene keeps its own copy of the chart; moving and editing objects
// changes that copy, never the program.
#include <QGraphicsScene>
#include <vector>

#include "flowchart/flowchart.h"
#include "flowchart/sheet.h"
#include "ide/flowchart/chart_font.h"

class QGraphicsTextItem;

namespace kyps::ide {

class BlockItem;
class LineItem;

class ChartScene final : public QGraphicsScene {
  Q_OBJECT

 public:
  explicit ChartScene(QObject* parent = nullptr);

  // A new chart: every object of the old one goes.
  void setChart(flowchart::Flowchart chart);
  const flowchart::Flowchart& chart() const { return m_chart; }
  const ChartFontMetrics& metrics() const { return m_metrics; }

  // From the model's coordinates of a unit to the sheet's.
  QPointF offsetOf(int unit) const;
  QRectF sheetRect() const { return {0, 0, double(m_sheet.width), double(m_sheet.height)}; }
  // The right and bottom edges of everything drawn.
  QRectF objectsRect() const;

  // Locked: the objects ignore the mouse (the view pans); unlocked they can
  // be selected, moved and edited.
  void setLocked(bool locked);
  bool locked() const { return m_locked; }

  // The block-list entry drawn by a block; -1 for a jump node.
  int entryOf(flowchart::BlockId id) const;
  BlockItem* itemOfEntry(int entry) const;
  int blockItemCount() const;

  // Marks the blocks of a source line (0: none) and brings them into view.
  void markLine(int line);
  int markedLine() const { return m_markedLine; }

  // The in-place editor on a block's text; the edit changes this chart only.
  void editBlockText(flowchart::BlockId id);
  void finishEdit(bool keep);

  // From the items.
  void blockEntered(flowchart::BlockId id) { emit entered(entryOf(id)); }
  void blockLeft() { emit left(); }
  QPointF snapped(flowchart::BlockId id, QPointF pos) const;
  void blockMoved(flowchart::BlockId id, QPointF pos);

 signals:
  void entered(int entry);  // -1: a block that stands for no statement
  void left();
  void blockTextEdited(int blockIndex, const QByteArray& cp1253Text);
  void blockShifted(int blockIndex, int dx, int dy);

 private:
  flowchart::Flowchart m_chart;
  ChartFontMetrics m_metrics;
  flowchart::Sheet m_sheet;
  std::vector<QPointF> m_offsets;                // by unit
  std::vector<BlockItem*> m_blocks;              // by block; null for invisible ones
  std::vector<LineItem*> m_lines;                // by line; null for hidden ones
  std::vector<std::vector<int>> m_linesOfBlock;  // the lines that start or end at a block
  std::vector<int> m_entryOfBlock;
  std::vector<BlockItem*> m_marked;
  int m_markedLine = 0;
  bool m_locked = true;
  QGraphicsTextItem* m_editor = nullptr;
  flowchart::BlockId m_edited;
};

}  // namespace kyps::ide
