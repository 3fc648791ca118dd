#pragma once
// The grammar rules that have a semantic action, numbered as in grammar.y's
// comments (R1 whole_expr -> expression, ..., R55 ident -> IDENT).
#include <cstdint>

namespace kyps {

enum class Rule : std::uint8_t {
  WholeExpr = 1,
  Logical = 4,
  Comparison = 6,
  Additive = 9,
  Multiplicative = 11,
  Signed = 12,
  Power = 15,
  Parenthesised = 20,
  Negation = 21,
  IntegerLiteral = 26,
  RealLiteral = 27,
  VariableAccess = 28,
  ArrayElement = 32,
  IndexList = 33,
  IndexExpr = 35,
  FunctionCall = 37,
  ArgumentList = 38,
  ArgumentsJoined = 39,
  FirstArgument = 40,
  ColonArgument = 42,  // and R43, with a middle expression
  BracketList = 44,    // and R45, with no items
  BracketItems = 46,
  BracketRange = 48,
  Identifier = 55,
};

}  // namespace kyps
