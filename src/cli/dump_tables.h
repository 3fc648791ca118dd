#pragma once
// The checker's tables as tab-separated UTF-8 text, for teachers and
// developers who want to see what the checker saw.
#include <string>

#include "core/session.h"

namespace kyps::cli {

// StrucTable1, StrucTable2, SymTable1 and the module table, each after a heading line
// ("# StrucTable1") and a line of column names, with a blank line between
// them. A tab inside a cell is written \t and a backslash \\.
std::string DumpTables(const Session& s);

}  // namespace kyps::cli
