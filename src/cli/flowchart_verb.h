#pragma once
#include <span>
#include <string>

namespace kyps::cli {

// kypselida flowchart FILE [-o OUT.svg]
int FlowchartVerb(std::span<const std::string> args);

}  // namespace kyps::cli
