#pragma once
#include <optional>
#include <string>

#include "core/session.h"

namespace kyps::cli {

// Reads a program file into the session's editor lines; on failure prints a
// Greek explanation naming the file on standard error and returns false.
bool LoadProgram(Session& s, const std::string& path);

// Prints an engine text on a stream as UTF-8.
void PrintError(const Text& message);

}  // namespace kyps::cli
