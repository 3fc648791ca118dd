#pragma once
// A block of the chart: a shape with one text cell, numbered link points that
// face a side, and the finishing that tells normal blocks from junctions.
#include <vector>

#include "core/text/codec.h"
#include "geometry.h"

namespace kyps::flowchart {

// A plain block takes any of these shapes and starts as a rectangle; a data
// block (input and output) is always a parallelogram.
enum class BlockKind { Plain, Data };
enum class BlockShape { bsRectangle, bsEllipse, bsDiamond };

enum class Fill {
  White,
  Black,     // junctions and jump nodes
  Gradient,  // white at the top-left corner to sky blue at the bottom-right (grLeftTop)
};

struct BlockStyle {
  Fill fill = Fill::White;
  bool shadow = false;  // silver, kShadowOffset right and down
  bool resizable = true;
  bool editable = true;  // its text may be edited in place in the chart window
};

inline constexpr int kShadowOffset = 2;

// The link point sets. Three-way: 0 top, 1 right, 2 bottom. Two-way: 0 top,
// 1 bottom. Start: 0 bottom. End: 0 top. Node: 0 top, 1 left, 2 bottom.
enum class LinkPointSet { ThreeWay, TwoWay, Start, End, Node };

// A link point as drawn: the middle of the edge of the block's box that it faces.
struct LinkPoint {
  Point at;
  Side faces = Side::Down;
};

struct Block {
  Text name;  // "blockofline_12", see names.h; empty for jump nodes and title boxes
  BlockKind kind = BlockKind::Plain;
  BlockShape shape = BlockShape::bsRectangle;
  int left = 0, top = 0, width = 0, height = 0;
  Text text;                // the one text cell, lines ending CR LF, drawn centred (text_layout.h)
  std::vector<Side> links;  // link point n faces links[n]
  BlockStyle style;
  int unit = 0;  // the program unit (main program or subprogram) it belongs to

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  // The centre as the chart counts it, in whole pixels: a block centred on x
  // has its left edge at x - Halved(width).
  int centreX() const { return left + Halved(width); }
  int centreY() const { return top + Halved(height); }
  Rect box() const { return {left, top, width, height}; }
  void centreOn(int x) { left = x - Halved(width); }
  // A block of no size draws nothing, but lines still reach its link points.
  bool invisible() const { return width <= 0 || height <= 0; }
};

void AddLinkPoints(Block& block, LinkPointSet set);

// Where link point n is. A block without that point answers with its centre,
// facing down, so that a broken reference draws a short line instead of failing.
LinkPoint LinkPointOf(const Block& block, int n);

// Normal blocks: gradient fill and shadow. Junctions and jump nodes: black,
// no shadow, neither resized nor edited.
void FinishNormal(Block& block);
void FinishJunction(Block& block);

// A jump node: a black 10 x 10 circle with node link points at the given left
// edge and top.
Block JumpNode(int left, int top);

// Makes a block invisible without moving its centre: no size, its top-left
// corner moved to where the centre was (a 10 x 10 node moves 5 right and 5 down).
void CollapseToCentre(Block& block);

}  // namespace kyps::flowchart
