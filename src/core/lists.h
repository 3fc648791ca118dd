#pragma once
// Comma lists and subprogram headers. A comma separates two elements only at
// the top level: outside string constants, parentheses and brackets. In
// "Α[1,2], f(3,4), 'x,y'" there are three elements.
#include <vector>

#include "text/codec.h"

namespace kyps {

// Number of elements; 0 for a blank list.
int ParamsNum(std::string_view list);
// Element n (1-based) as it stands, not trimmed: element 2 of "α, β" is " β".
Text Param(std::string_view list, int n);
// The position just before element n: 0 for the first, otherwise the
// position of the comma that precedes it (1-based).
int ParamPos(std::string_view list, int n);

// Every element of a list in one pass, for a caller that walks them all:
// what Param and ParamPos give for n = 1, 2, ... ParamsNum(list).
struct ListElement {
  Text text;
  int pos = 0;
};
std::vector<ListElement> SplitList(std::string_view list);

// The text between the first "(" and the last ")": "Π(α, β[2])" -> "α, β[2]";
// empty when there is no such pair.
Text FunctionParams(std::string_view header);
// The trimmed text after the last ":": "Μ(α): ΑΚΕΡΑΙΑ" -> "ΑΚΕΡΑΙΑ"; empty when there is none.
Text FunctionType(std::string_view header);

}  // namespace kyps
