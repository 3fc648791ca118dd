#pragma once
#include <span>
#include <string>

namespace kyps::cli {

// kypselida check FILE [--html] [--dump]
int CheckVerb(std::span<const std::string> args);

}  // namespace kyps::cli
