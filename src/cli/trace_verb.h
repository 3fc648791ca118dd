#pragma once
// kypselida trace: runs a program as `run` does and gives the trace table of
// the run, as a web page or as plain text columns.
#include <span>
#include <string>

namespace kyps::cli {

// kypselida trace FILE [--data FILE] [-o OUT.html]
int TraceVerb(std::span<const std::string> args);

}  // namespace kyps::cli
