#pragma once
// The chart of a whole program: its blocks and side lines, grouped in units
// (the main program, then every subprogram), each shown as a column of its own.
// Objects are never removed one by one, so a BlockId or LineId stays valid
// until clear().
#include <span>
#include <vector>

#include "block.h"
#include "side_line.h"

namespace kyps::flowchart {

struct Unit {
  Text title;  // shown above the unit's column; may be empty
};

class Diagram {
 public:
  // Blocks added from now on belong to a new unit with this title.
  void beginUnit(Text title);
  // Into the current unit (a first, untitled unit if none was begun).
  BlockId addBlock(Block block);
  // Into a given unit, for objects made after construction (jump nodes).
  BlockId addBlock(Block block, int unit);
  LineId addLine(SideLine line);
  void clear();

  Block& block(BlockId id) { return blocks_.at(static_cast<size_t>(id.index)); }
  const Block& block(BlockId id) const { return blocks_.at(static_cast<size_t>(id.index)); }
  SideLine& line(LineId id) { return lines_.at(static_cast<size_t>(id.index)); }
  const SideLine& line(LineId id) const { return lines_.at(static_cast<size_t>(id.index)); }
  bool has(BlockId id) const { return id.valid() && id.index < static_cast<int>(blocks_.size()); }
  bool has(LineId id) const { return id.valid() && id.index < static_cast<int>(lines_.size()); }

  std::span<const Block> blocks() const { return blocks_; }
  std::span<const SideLine> lines() const { return lines_; }
  std::span<const Unit> units() const { return units_; }
  // The unit of a line is that of its source block; -1 when the source is missing.
  int unitOf(const SideLine& line) const;

 private:
  std::vector<Block> blocks_;
  std::vector<SideLine> lines_;
  std::vector<Unit> units_;
};

}  // namespace kyps::flowchart
