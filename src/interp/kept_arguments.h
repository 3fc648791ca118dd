#pragma once
// What a ΚΑΛΕΣΕ row keeps of its arguments from call to call (see
// arguments.h): the shape of each argument's text never changes while the
// text does not, and a named variable stands at the same place in every
// activation of the caller's module.
#include <vector>

#include "core/text/codec.h"

namespace kyps {

// What an argument is, read from its structure rather than its look: a
// name ("α", a whole array "Α", a constant), an element ("Α[ι+1]", whose
// bracket opened after the name closes the text), or an expression
// ("Α[1] + Α[2]", "(α)", "ΑΛΗΘΗΣ", "5").
enum class ArgumentShape : unsigned char { Name, Element, Expression };

struct KeptArgument {
  int row = 0;  // its Π_ΠΑΡΑΜΕΤΡΟΣ row
  Text source;  // the text its shape was read from
  ArgumentShape shape = ArgumentShape::Expression;
  // A name's store row, counted from its activation's header row, and the
  // name that row bears; -1 while none is known.
  int hint = -1;
  Text storeName;
};

struct KeptArguments {
  bool found = false;  // the argument rows have been found
  std::vector<KeptArgument> arguments;
};

}  // namespace kyps
