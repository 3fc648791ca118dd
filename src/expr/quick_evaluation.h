#pragma once
// The quick evaluation of a recorded parse: a running program evaluates the
// same few texts over and over, most of them integer arithmetic, comparisons
// and logic over literals and scalar variables. Such a text is compiled once
// into steps over native integers and truth values, whose result becomes the
// same typed text the semantic actions give; elements of arrays are read by
// their index values. Whatever the steps do not know
// for certain (another type, a variable without a value, an overflow, a zero
// divisor, a whole array, a name that is not a variable's) makes them give up
// before anything is changed, and the actions run as always: they give the
// value or report the error.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/session.h"
#include "values.h"

namespace kyps {

struct RecordedParse;

struct QuickStep {
  enum class Op : std::uint8_t {
    Integer,
    Boolean,
    Variable,
    Element,
    ArrayName,  // operands; an element's array, which only the element's step reads
    Add,
    Subtract,
    Multiply,
    Div,
    Mod,
    Negate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,
    Or,
    Not,
    Result,  // the result of the statement's number-th call, given by the interpreter
  };
  Op op = Op::Integer;
  int a = -1, b = -1;        // the steps giving the operands
  std::int64_t number = 0;   // an integer literal, or a truth value as 0 and 1
  // A binary step whose operand is an integer literal holds it in `number`
  // in place of a step of its own.
  enum class Literal : std::uint8_t { None, A, B };
  Literal literal = Literal::None;
  Text name;                 // a variable's or an element's array
  std::vector<int> indexes;  // the steps giving an element's indexes

  // Where a variable or an array was found in the store the last time, so
  // that the same activation reads it again without searching its index.
  struct Found {
    std::uint64_t activation = 0;     // the serial of the activation's index; 0: nothing kept
    size_t names = 0;                 // the length of its name list then
    std::uint64_t layout = 0;         // its layout, once complete: another of the same moves the row along
    int row = -1;                     // a variable's row, an array's first element's; -1: neither
    int frameRow = -1;                // the header row of the activation's block then
    Kind kind = Kind::Other;          // the row's type
    std::vector<std::int64_t> sizes;  // an array's
    // A variable's row's name and type words as they stood: a row of another
    // activation that bears the same bytes needs neither compared as names
    // nor its type read again.
    Text rowName, rowType;
  };
  mutable Found found;
};

struct QuickExpression {
  std::vector<QuickStep> steps;  // operands before the steps that use them; the last gives the result
};

// The steps of a recorded parse, when every action in it is one they know.
std::shared_ptr<const QuickExpression> CompileQuick(const RecordedParse& parse);

// The same for a text into which the interpreter put the results of the
// first `results` calls of a statement (integer value literals, one for
// each call, in the order of the calls): each such literal becomes a
// Result step, so that the steps hold for any integer results of the same
// calls. None when the literals are not exactly one for each result.
std::shared_ptr<const QuickExpression> CompileQuickWithResults(const RecordedParse& parse,
                                                               std::string_view text, size_t results);

// The element of an array that a statement stores into, "Π[ι+1, 2]" ,
// from its indexes' steps (an integer literal's from QuickInteger); none
// when an index has none. The array's name is as the statement wrote it.
std::shared_ptr<const QuickExpression> QuickElement(
    const Text& array, const std::vector<std::shared_ptr<const QuickExpression>>& indexes);
std::shared_ptr<const QuickExpression> QuickInteger(std::int64_t value);
// The element's store row and designator ("Π[4,2]"), when every index is an
// integer inside the array's bounds; false, with nothing changed, otherwise.
bool QuickElementRow(const Session& s, const QuickExpression& e, int& row, Text& designator);

// Evaluates steps that give an integer into it; false, with nothing
// changed, when they give up or give anything else.
bool EvaluateQuickInteger(const Session& s, const QuickExpression& e, std::int64_t& value);

// Evaluates the steps into value and type (the plural type word); false,
// with nothing changed, when the semantic actions must do it. The second
// form also tells whether the value's text is an integer as AppendInteger
// writes it, and which, so that storing it needs no reading of its text.
bool EvaluateQuick(const Session& s, const QuickExpression& e, Text& value, Text& type);
bool EvaluateQuick(const Session& s, const QuickExpression& e, Text& value, Text& type, bool& isInteger,
                   std::int64_t& integer, std::span<const std::int64_t> results = {});

// What the steps gave, before any text is made of it: an integer or a
// truth value they computed, or the variable whose text is the whole
// expression's value ("007" stays as it is stored).
struct QuickResult {
  bool truth = false;  // a truth value, number 0 or 1; otherwise an integer
  std::int64_t number = 0;
  const StoreRow* row = nullptr;
};
bool EvaluateQuickResult(const Session& s, const QuickExpression& e, QuickResult& out);

// A text whose recorded parse reaches a call of one of the program's
// functions, "Φ(ν - 1) + Φ(ν - 2)", where a running program's evaluation
// stops: the steps of what the actions evaluate before the call (the
// operands to its left and its arguments), and the call itself.
struct QuickCall {
  QuickExpression steps;
  std::vector<int> arguments;       // the step of each argument, in order
  Text name;                        // the function's name as written
  size_t start = 0;                 // the call's stretch of the text, from its name
  size_t length = 0;                // to its closing parenthesis
  std::vector<Text> argumentTexts;  // as FunctionParams and Param split the call's text
  Text text;                        // the call as written, the stretch above
};

// The call's steps, when every action before the call is one they know.
std::shared_ptr<const QuickCall> CompileQuickCall(const RecordedParse& parse, std::string_view text);
// The same for a text with the results of a statement's first calls in it
// (as CompileQuickWithResults); none when a result stands inside the call.
std::shared_ptr<const QuickCall> CompileQuickCallWithResults(const RecordedParse& parse,
                                                             std::string_view text, size_t results);

// Runs the steps before the call: the value and type of each argument, a
// literal's value left unknown (its text as written is its value), an
// integer the steps computed given as the number; false, with nothing
// changed, when the actions must run them.
bool EvaluateQuickCall(const Session& s, const QuickCall& call, std::vector<ArgumentValue>& values,
                       std::span<const std::int64_t> results = {});

}  // namespace kyps
