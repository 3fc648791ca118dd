#pragma once
// The texts of the blocks that construction does not copy from a statement:
// the condition of a ΠΕΡΙΠΤΩΣΗ and the step box and condition of a ΓΙΑ.
#include <vector>

#include "core/text/codec.h"

namespace kyps::flowchart {

// One comparison with the selector per value, joined by " Ή "; a range
// a..b becomes (a<=sel ΚΑΙ sel<=b). The values 1 and 3..5 of a select on x:
// "x=1 Ή (3<=x ΚΑΙ x<=5)".
Text CaseCondition(const Text& selector, const std::vector<Text>& values);

struct ForTexts {
  Text step;       // "ι <-- ι + 1", "ι <-- ι - 2", "ι <-- ι + (β)"
  Text condition;  // "ι <= 10", "ι >= 10", or "ι <;> ν" when the step's sign is not known
};
// The step box and diamond texts of a ΓΙΑ on `var` up to `end` with the step
// written as `step`, whose value is `value` (empty when only the run knows it).
ForTexts ForLoopTexts(const Text& var, const Text& end, const Text& step, const Text& value);

}  // namespace kyps::flowchart
