#include "text_fit.h"

#include <algorithm>

#include "core/session.h"
#include "measures.h"

namespace kyps::flowchart {

int WidthForText(const Block& block, const TextMetrics& metrics)
{
  Lines lines = SplitLines(block.text);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == Text::npos) lines.pop_back();
  if (lines.empty()) return 0;
  int widest = 0;
  for (const Text& line : lines) widest = std::max(widest, metrics.width(line));
  if (block.kind == BlockKind::Data) return widest + 2 * kTextMargin + 2 * kDataSlant;
  if (block.shape != BlockShape::bsDiamond) return widest + 2 * kTextMargin;
  // At a height h from the middle a diamond of height H is W * (1 - 2h / H)
  // wide; the text's top and bottom edges are half its height from the middle,
  // where its corners need a little room of their own.
  const int textHeight = static_cast<int>(lines.size()) * metrics.lineHeight();
  const int room = std::max(block.height - textHeight, 1);
  return ((widest + kTextMargin) * block.height + room - 1) / room;
}

}  // namespace kyps::flowchart
