#include "diagram.h"

namespace kyps::flowchart {

void Diagram::beginUnit(Text title)
{
  units_.push_back({std::move(title)});
}

BlockId Diagram::addBlock(Block block)
{
  // Blocks added before any beginUnit go into an untitled unit 0.
  if (units_.empty()) units_.emplace_back();
  return addBlock(std::move(block), static_cast<int>(units_.size()) - 1);
}

BlockId Diagram::addBlock(Block block, int unit)
{
  // A negative unit becomes 0, and any units missing up to the requested one are created untitled.
  if (unit < 0) unit = 0;
  while (static_cast<int>(units_.size()) <= unit) units_.emplace_back();
  block.unit = unit;
  blocks_.push_back(std::move(block));
  // Ids are vector indices, which stay fixed because nothing is removed except by clear().
  return {static_cast<int>(blocks_.size()) - 1};
}

LineId Diagram::addLine(SideLine line)
{
  lines_.push_back(std::move(line));
  return {static_cast<int>(lines_.size()) - 1};
}

void Diagram::clear()
{
  blocks_.clear();
  lines_.clear();
  units_.clear();
}

int Diagram::unitOf(const SideLine& line) const
{
  return has(line.source.block) ? block(line.source.block).unit : -1;
}

}  // namespace kyps::flowchart
