#pragma once
// Test sources are UTF-8; the engine speaks Windows-1253.
#include <string>

#include "core/text/codec.h"

namespace kyps::test {

inline Text G(std::string_view utf8) { return fromUtf8Literal(utf8); }
inline std::string U(std::string_view text) { return toUtf8(text); }

}  // namespace kyps::test
