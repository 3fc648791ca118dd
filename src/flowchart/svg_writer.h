#pragma once
// The chart as an SVG picture: every unit (the main program, each subprogram)
// in a column of its own, side by side, each under its title. Texts are UTF-8;
// the fonts named have Greek letters.
#include <string>

#include "diagram.h"
#include "text_metrics.h"

namespace kyps::flowchart {

// A whole UTF-8 SVG document. Hidden lines and blocks of no size are left out.
std::string WriteSvg(const Diagram& diagram, const TextMetrics& metrics);
std::string WriteSvg(const Diagram& diagram);  // with AverageWidthMetrics

// A Windows-1253 text as UTF-8 character data of an XML document: the five
// special characters as entities, a tab as a blank, other control characters
// (which XML cannot hold) as U+FFFD.
std::string XmlText(std::string_view cp1253);

}  // namespace kyps::flowchart
