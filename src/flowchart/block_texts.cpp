/*
 * Builds the texts of a ΠΕΡΙΠΤΩΣΗ condition and of a ΓΙΑ step box and diamond. The ΓΙΑ comparison
 * takes its direction from the sign of the step's value, or of the literal step when that is a
 * number.
 */
#include "block_texts.h"

#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "expr/values.h"

namespace kyps::flowchart {

Text CaseCondition(const Text& selector, const std::vector<Text>& values)
{
  Text text;
  for (const Text& value : values) {
    // The " Ή " separator goes before every comparison except the first.
    if (!text.empty()) text += CP(" Ή ");
    if (const std::optional<Area> range = isArea(value))
      text += "(" + Trim(range->left) + "<=" + selector + CP(" ΚΑΙ ") + selector + "<=" + Trim(range->right) +
              ")";
    else
      text += selector + "=" + value;
  }
  return text;
}

ForTexts ForLoopTexts(const Text& var, const Text& end, const Text& step, const Text& value)
{
  // With step "+2" and no value, stepValue becomes "2", giving "ι <-- ι + 2" and "ι <= ν". Step
  // "-2" gives "ι <-- ι - 2" and "ι >= ν".
  const bool plain = ReadReal(step).status == RealRead::Ok;
  // A number is its own value, should the evaluation have given none.
  const Text stepValue = plain && value.empty() ? Text(step.starts_with('+') ? step.substr(1) : step) : value;
  const bool negative = !stepValue.empty() && stepValue.front() == '-';
  const Text comparison = var + (negative ? " >= " : " <= ") + end;
  if (!plain) {
    // Neither a number nor an evaluated value, so the sign is unknown and the condition is written
    // with <;>.
    if (stepValue.empty()) return {var + " <-- " + var + " + (" + step + ")", var + " <;> " + end};
    return {var + " <-- " + var + " + (" + step + ")", comparison};
  }
  const Text magnitude = negative ? stepValue.substr(1) : stepValue;
  return {var + " <-- " + var + (negative ? " - " : " + ") + magnitude, comparison};
}

}  // namespace kyps::flowchart
