#pragma once
// The bytes of a saved review page: UTF-8 with a byte-order mark, which
// browsers take as the page's encoding without a word in the page itself.
#include <string>

#include "core/text/codec.h"

namespace kyps {

std::string ReviewFileBytes(const Text& html);

}  // namespace kyps
