#pragma once
// The thirteen help-topic pages offered with an error, chosen by the first
// word of the error's line.
#include "core/text/codec.h"

namespace kyps {

// The topic page (HTML, Windows-1253) for a statement's first word in
// accent-stripped capitals ("ΓΡΑΨΕ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"); empty when none fits.
Text HelpTopicFor(std::string_view firstWord);

}  // namespace kyps
