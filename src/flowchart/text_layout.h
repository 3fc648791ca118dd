#pragma once
// Where the texts of the chart stand: the lines of a block's text cell centred
// in the block, and the lines of a line's label around the line's start.
#include <vector>

#include "block.h"
#include "side_line.h"
#include "text_metrics.h"

namespace kyps::flowchart {

struct PlacedLine {
  Text text;    // without the blanks at either end
  int centreX;  // of the visible text; the blanks around it have moved it
  int top;      // of the line's box, one line height tall
  int baseline;
  int width;  // of the visible text
};

// The block's lines as one group centred in the block; empty lines at the end
// take no room, so "ΔΙΑΒΑΣΕ\r\n" stands in the middle like "ΔΙΑΒΑΣΕ". Empty
// lines are not returned.
std::vector<PlacedLine> PlaceBlockText(const Block& block, const TextMetrics& metrics);

// The label's lines, centred horizontally on the route's start and, by the
// alignment, centred on it or hanging below it; empty lines take room. A line
// that would touch the route's first segment moves just clear of it.
std::vector<PlacedLine> PlaceLabel(const Label& label, const std::vector<Point>& route,
                                   const TextMetrics& metrics);

}  // namespace kyps::flowchart
