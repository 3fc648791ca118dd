#pragma once
// A side line: horizontal and vertical segments from a link point of one block
// to a link point of another, with an arrow head at the target and an optional
// label near its start.
#include <optional>
#include <utility>

#include "core/text/codec.h"

namespace kyps::flowchart {

struct BlockId {
  int index = -1;
  bool valid() const { return index >= 0; }
  friend bool operator==(const BlockId&, const BlockId&) = default;
};

struct LineId {
  int index = -1;
  bool valid() const { return index >= 0; }
  friend bool operator==(const LineId&, const LineId&) = default;
};

struct LineEnd {
  BlockId block;
  int point = 0;  // link point number of that block
};

enum class ArrowHead { None, Solid };

// How the label's lines stand around the line's start: Middle centres the whole
// text on it, Top hangs the text below it. Lines are always centred
// horizontally, blanks included, so "Ψ  " stands left of a line going down.
enum class LabelAlign { Middle, Top };

struct Label {
  Text text;  // lines end with CR LF; empty: no label
  LabelAlign align = LabelAlign::Middle;
};

struct SideLine {
  Text name;  // "Connector_7_2", "SelJump_12", see names.h
  LineEnd source, target;
  ArrowHead arrow = ArrowHead::Solid;  // at the target end
  Label label;
  bool visible = true;
  // When set, the line runs through a vertical segment at this x (the layout
  // puts loop-back lines to the right of their loop's body this way).
  std::optional<int> middleX;
};

// A visible line routed on its own.
inline SideLine Connect(Text name, LineEnd from, LineEnd to, ArrowHead arrow = ArrowHead::Solid,
                        Label label = {})
{
  SideLine line;
  line.name = std::move(name);
  line.source = from;
  line.target = to;
  line.arrow = arrow;
  line.label = std::move(label);
  return line;
}

}  // namespace kyps::flowchart
