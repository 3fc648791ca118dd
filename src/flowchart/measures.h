#pragma once
// The fixed measures of the chart, in pixels. Construction places every block
// of a program in one column and advances the next top by a fixed step; widths
// grow with the number of characters of a block's text.
#include <string_view>

namespace kyps::flowchart {

inline constexpr int kColumnX = 300;  // centre of the construction column
inline constexpr int kFirstTop = 10;  // top of the first block
// After construction the column's centre stands this far right of half the widest block.
inline constexpr int kColumnMargin = 30;

inline constexpr int kYAdvance = 80;          // after a normal block
inline constexpr int kJunctionYAdvance = 45;  // after a junction or a loop entry point

inline constexpr int kBlockHeight = 40;    // boxes, data blocks, diamonds, terminals
inline constexpr int kTerminalWidth = 80;  // ΑΡΧΗ, ΤΕΛΟΣ; also empty input/output and diamonds
inline constexpr int kJunctionSize = 10;   // junctions and loop entry points: 10 x 10
inline constexpr int kNodeSize = 10;       // jump nodes: 10 x 10

inline constexpr int kBoxCharWidth = 10;        // box width per character of its text
inline constexpr int kDiamondCharWidth = 13;    // diamond width per character of its condition
inline constexpr int kCallWidthReduction = 80;  // a ΚΑΛΕΣΕ box is len x 10 - 80 wide

inline constexpr int kDataSlant = 10;  // of a data block's sides, at most a quarter of its width
inline constexpr int kTextMargin = 6;  // least room between a text and its block's outline

// The number of characters of a block's text, line breaks included: "ΓΡΑΨΕ\r\nα"
// has 8. Texts are single-byte, so this is the byte count.
inline int TextLen(std::string_view text)
{
  return static_cast<int>(text.size());
}

}  // namespace kyps::flowchart
