#pragma once
// Message pages as plain text for the terminal.
#include <string>

#include "core/text/codec.h"

namespace kyps {

// The rows of a page on lines of their own, tags removed, line breaks for
// <br>, <hr> and table rows, entities decoded; UTF-8.
// "<table>...<b>Γραμμή 3 • </b>Λάθος</td></tr></table>" -> "Γραμμή 3 • Λάθος\n"
std::string PageToText(const Text& html);

}  // namespace kyps
