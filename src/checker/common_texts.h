#pragma once
// Texts that several checks share.
#include "core/text/codec.h"

namespace kyps {

// The hint that follows every "... δεν είναι έγκυρο όνομα ..." message.
inline const Text& ValidNamesHint()
{
  return CP("Τα έγκυρα ονόματα επιτρέπεται να περιέχουν γράμματα, αριθμούς και την κάτω παύλα \"_\", "
            "ενώ δεν πρέπει να ξεκινούν με αριθμητικό ψηφίο.");
}

}  // namespace kyps
