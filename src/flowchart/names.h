#pragma once
// The names of the chart's objects and the labels of condition exits.
#include "core/text/codec.h"
#include "side_line.h"

namespace kyps::flowchart {

// "blockofline_" and the source line; a loop's extra blocks add a suffix.
enum class BlockPart {
  Main,
  LoopInit,   // "_2": the initialisation box of a ΓΙΑ
  LoopStep,   // "_3": the step box of a ΓΙΑ
  LoopEntry,  // "_4": the loop entry point
};
Text BlockName(int line, BlockPart part = BlockPart::Main);

// "Connector_" and the row of the statement that made the line; the second
// and later lines of one statement add a suffix.
enum class ConnectorPart {
  First,
  Second,   // "_2"
  InitGIA,  // "_initGIA"
  LoopGIA,  // "_LoopGIA"
  LoopOSO,  // "_LoopOSO"
  StepGIA,  // "_stepGIA"
};
Text ConnectorName(int row, ConnectorPart part = ConnectorPart::First);

// The jump lines of a multi-branch selection: "SelJump_" and "SelJump2_" and a line.
Text SelJumpName(int line);
Text SelJump2Name(int line);

// The labels of condition exits, with the line breaks and blanks that set
// them beside the line.
Label TrueRightLabel();   // "Α\r\n\r\n": above a right exit
Label TrueDownLabel();    // "Α  ", hanging: beside a bottom exit (ΜΕΧΡΙΣ_ΟΤΟΥ leaves its loop)
Label FalseRightLabel();  // "Ψ\r\n\r\n": above a right exit (ΜΕΧΡΙΣ_ΟΤΟΥ repeats)
Label FalseDownLabel();   // "\r\nΨ  ", hanging: beside and below a bottom exit

}  // namespace kyps::flowchart
