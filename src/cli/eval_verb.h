#pragma once
#include <span>
#include <string>

namespace kyps::cli {

// kypselida eval [--trace] EXPRESSION
int EvalVerb(std::span<const std::string> args);

}  // namespace kyps::cli
