#pragma once
// One sheet for the whole chart: every unit (the main program, each
// subprogram) in a column of its own, side by side, each under its title, on
// a cream background with a margin all round. The SVG picture and the chart
// window place the units alike.
#include <string_view>
#include <vector>

#include "diagram.h"
#include "text_metrics.h"

namespace kyps::flowchart {

inline constexpr std::string_view kBlackColour = "#000000";
inline constexpr std::string_view kWhiteColour = "#FFFFFF";
inline constexpr std::string_view kShadowColour = "#C0C0C0";    // silver
inline constexpr std::string_view kGradientColour = "#A6CAF0";  // sky blue, the far end of grLeftTop
inline constexpr std::string_view kSheetColour = "#FFFBF0";     // cream

inline constexpr int kArrowLength = 9;
inline constexpr int kArrowHalfWidth = 4;

struct UnitPlace {
  int unit = 0;
  bool drawn = false;  // it has objects to draw; a unit may show its title alone
  int dx = 0, dy = 0;  // from the diagram's coordinates to the sheet's
  int titleCentreX = 0, titleBaseline = 0;
};

struct Sheet {
  std::vector<UnitPlace> units;  // units with nothing to show are left out
  int width = 0, height = 0;
  bool titled = false;
  int titlePixelSize = 0;  // titles are bold and a little larger than the chart's texts
};

Sheet ArrangeSheet(const Diagram& diagram, const TextMetrics& metrics);

}  // namespace kyps::flowchart
