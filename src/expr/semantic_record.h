#pragma once
// YYSType: what the parser knows about one phrase of an expression.
#include "core/text/codec.h"

namespace kyps {

struct YYSType {
  // The phrase's canonical text: its tokens joined without the source's
  // blanks, with single blanks around ΚΑΙ, Η, DIV and MOD: "(Α+1) DIV 2".
  Text alpha;
  Text typos;  // plural type word; empty for tokens that carry none
  Text value;  // typed text value; empty when not known
  // The phrase's stretch of the expression text, 1-based, end exclusive; the
  // blanks inside it ("spaces") are counted from it when they are wanted.
  int start = 0;
  int end = 0;
};

}  // namespace kyps
