#pragma once
// The least width at which a block's text stands inside its outline.
#include "block.h"
#include "text_metrics.h"

namespace kyps::flowchart {

// Boxes and ellipses: the widest line and a margin on either side; data
// blocks: also their slanted sides; diamonds: enough that the corners of the
// text stay inside the slanted edges. 0 for a block without text.
int WidthForText(const Block& block, const TextMetrics& metrics);

}  // namespace kyps::flowchart
