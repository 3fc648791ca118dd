#pragma once
// The check-time symbol table SymTable1 and the checks of the program's names.
#include <cstdint>

#include "core/session.h"

namespace kyps {

// Every element of every array becomes a row here and, while the program
// runs, a row of the variables table that the window shows; past this many
// elements in one program a pupil's machine would spend hundreds of
// megabytes and the check would slow to a crawl, so a larger declaration is
// reported instead.
inline constexpr std::int64_t kMaxArrayElements = 100000;

// SymTable1 from StrucTable2: a row per program, procedure and function, per
// constant (with its value), per variable and per array element («ΑΚΕΡΑΙΕΣ:
// Π[2,3]» gives Π[1,1] … Π[2,3]). Reports reserved words and built-in
// function names used as names, invalid names, array sizes that are not
// positive integer constants and arrays past kMaxArrayElements.
void CreateSymbolTable(Session& s);

// Appends the element rows of an array whose Name holds its evaluated sizes
// («Α[2,3]»), in row-major order, with the next array ordinal as their Info.
void GenerateArrayElements(Session& s, const Tsymrec& array);

// A name declared twice in one unit, a formal parameter its unit does not
// declare, two units of one name, and a name that is also a unit's.
void CheckForDuplicateIdentifiers(Session& s);

// Positions (1-based) of the first two equal names among the first `count`:
// «Α[5]» equals «α» (names compare without accents and case, arrays by
// their name part); {0, 0} when all differ.
struct DuplicatePair {
  int first = 0, second = 0;
};
DuplicatePair CheckArrayForDuplicates(const std::vector<Text>& names, int count);

// The 1-based index of the first parameter that no declared name declares
// (an array «Α[10]» declares «Α»); 0 when all are declared.
int CheckForUndeclaredParameters(const std::vector<Text>& params, int paramCount,
                                 const std::vector<Text>& declared, int declaredCount);

}  // namespace kyps
