#pragma once
// Routes of side lines: axis-parallel segments that leave the source point in
// the direction it faces, enter the target point against the direction it
// faces, and keep out of the two blocks they join. Routes are computed from the
// blocks' current places, so moving a block moves its lines with it.
#include <optional>
#include <vector>

#include "block.h"
#include "diagram.h"

namespace kyps::flowchart {

// A right exit to a block below and to the right gives an L; a bottom exit to
// a top entry straight below gives one segment; a right exit back up to a right
// entry (a loop-back line) gives right, up, left. With middleX the line runs
// through a vertical segment at that x.
std::vector<Point> RouteBetween(const LinkPoint& from, const Rect& fromBox, const LinkPoint& to,
                                const Rect& toBox, std::optional<int> middleX = {});

// The route of a line of the diagram; empty when one of its blocks is missing.
std::vector<Point> Route(const Diagram& diagram, const SideLine& line);

// The x of the route's middle vertical segment: the first vertical segment with
// a segment before and after it. Nothing for routes without one.
std::optional<int> MiddleVerticalX(const std::vector<Point>& route);
std::optional<int> MiddleVerticalX(const Diagram& diagram, const SideLine& line);

}  // namespace kyps::flowchart
