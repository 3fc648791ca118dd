#pragma once
// The pieces the evaluator's messages are made of, and the messages of
// arithmetic that has no result.
#include "arithmetic.h"
#include "core/text/codec.h"

namespace kyps {

// A keyword inside a message, without quotes: KeywordFont word TextFont.
Text Keyword(std::string_view word);
// A one-row detail table "label : value", the value in keyword font.
Text DetailTable(std::string_view label, std::string_view value);
// A two-row detail table.
Text DetailTable(std::string_view label1, std::string_view value1, std::string_view label2,
                 std::string_view value2);

struct Message {
  Text msg, detail, hint;
};

// An arithmetic failure of the operation named in the genitive ("της πρόσθεσης").
Message DomainFailure(Domain domain, std::string_view operation);
// An integer literal beyond the 64-bit integers.
Message IntegerLiteralTooLarge(std::string_view literal);
// A value text of a numeric type that is not a number (typed in by hand).
Message NotANumber(std::string_view value);
// A whole array where one value is needed: "Α" of type "Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ",
// whose elements take `indexes` indexes; the hint shows an element of it.
Message WholeArrayUsed(std::string_view name, std::string_view arrayType, int indexes);
// A procedure's name where a value is needed, alone or called like a function.
Message ProcedureAsValue(std::string_view name);
// The main program's name where a value is needed.
Message ProgramAsValue(std::string_view name);
// A user function called where only constants may stand (a constant's value, an array's size).
Message FunctionInConstant(std::string_view name);

// The limits of the lexer and of the parser's stack.
Message TokenTooLong();
Message ExpressionTooComplex();

}  // namespace kyps
