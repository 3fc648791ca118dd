#pragma once
#include <span>
#include <string>

namespace kyps::cli {

// kypselida html FILE [-o OUT.html] [--line-numbers]
int HtmlVerb(std::span<const std::string> args);

}  // namespace kyps::cli
