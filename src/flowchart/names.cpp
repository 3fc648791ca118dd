/*
 * Builds the names of the chart's blocks, connectors and selection jump lines, and the labels of
 * condition exits. Each name is a fixed prefix, the source line or row number, and a suffix picked
 * from a table indexed by the part enum.
 */
#include "names.h"

#include <iterator>
#include <string>

namespace kyps::flowchart {

Text BlockName(int line, BlockPart part)
{
  static constexpr const char* kSuffix[] = {"", "_2", "_3", "_4"};
  // The assertion ties the table to the enum's last value, so adding a part without a suffix fails
  // to compile. For example, BlockName(12, BlockPart::LoopStep) gives "blockofline_12_3".
  static_assert(std::size(kSuffix) == static_cast<size_t>(BlockPart::LoopEntry) + 1);
  return "blockofline_" + std::to_string(line) + kSuffix[static_cast<int>(part)];
}

Text ConnectorName(int row, ConnectorPart part)
{
  static constexpr const char* kSuffix[] = {"", "_2", "_initGIA", "_LoopGIA", "_LoopOSO", "_stepGIA"};
  static_assert(std::size(kSuffix) == static_cast<size_t>(ConnectorPart::StepGIA) + 1);
  return "Connector_" + std::to_string(row) + kSuffix[static_cast<int>(part)];
}

Text SelJumpName(int line)
{
  return "SelJump_" + std::to_string(line);
}
Text SelJump2Name(int line)
{
  return "SelJump2_" + std::to_string(line);
}

Label TrueRightLabel()
{
  return {CP("Α\r\n\r\n"), LabelAlign::Middle};
}
Label TrueDownLabel()
{
  return {CP("Α  "), LabelAlign::Top};
}
Label FalseRightLabel()
{
  return {CP("Ψ\r\n\r\n"), LabelAlign::Middle};
}
Label FalseDownLabel()
{
  return {CP("\r\nΨ  "), LabelAlign::Top};
}

}  // namespace kyps::flowchart
