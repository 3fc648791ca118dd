/*
 * Lays all units out on one sheet, side by side. UnitBounds finds everything a unit draws: blocks
 * with their shadows and texts, and route points with room for arrow heads and labels.
 * ArrangeSheet gives each unit a column as wide as the wider of its drawing and its title, and
 * centres the drawing in it. For each unit it records the offsets that move diagram coordinates
 * onto the sheet, then sizes the sheet from the columns, the tallest unit and the margins. A unit
 * with neither drawing nor title gets no column.
 */
#include "sheet.h"

#include <algorithm>

#include "routing.h"
#include "text_layout.h"

namespace kyps::flowchart {
namespace {

constexpr int kMargin = 20;
constexpr int kColumnGap = 60;
constexpr int kTitleGap = 16;  // between a title and its column

// Starts empty; the first add sets all four edges, later adds only widen them, and width and
// height stay 0 while empty.
struct Bounds {
  bool empty = true;
  int left = 0, top = 0, right = 0, bottom = 0;
  void add(int l, int t, int r, int b)
  {
    if (empty) {
      *this = {false, l, t, r, b};
      return;
    }
    left = std::min(left, l), top = std::min(top, t);
    right = std::max(right, r), bottom = std::max(bottom, b);
  }
  int width() const { return empty ? 0 : right - left; }
  int height() const { return empty ? 0 : bottom - top; }
};

void AddText(Bounds& b, const PlacedLine& p, const TextMetrics& m)
{
  // An odd width gives its extra pixel to the right half: width 7 centred on 100 spans 97 to 104.
  b.add(p.centreX - p.width / 2, p.top, p.centreX + (p.width + 1) / 2, p.top + m.lineHeight());
}

// Everything a unit draws: blocks with their shadows and texts, lines with
// their arrow heads and labels.
Bounds UnitBounds(const Diagram& d, int unit, const TextMetrics& m)
{
  Bounds b;
  for (const Block& block : d.blocks()) {
    if (block.unit != unit || block.invisible()) continue;
    const int shadow = block.style.shadow ? kShadowOffset : 0;
    b.add(block.left, block.top, block.right() + shadow, block.bottom() + shadow);
    for (const PlacedLine& p : PlaceBlockText(block, m)) AddText(b, p, m);
  }
  for (const SideLine& line : d.lines()) {
    if (!line.visible || d.unitOf(line) != unit) continue;
    const std::vector<Point> route = Route(d, line);
    for (const Point p : route)
      b.add(p.x - kArrowHalfWidth, p.y - kArrowHalfWidth, p.x + kArrowHalfWidth, p.y + kArrowHalfWidth);
    for (const PlacedLine& p : PlaceLabel(line.label, route, m)) AddText(b, p, m);
  }
  return b;
}

}  // namespace

Sheet ArrangeSheet(const Diagram& diagram, const TextMetrics& metrics)
{
  Sheet sheet;
  const auto units = diagram.units();
  // One title anywhere makes every column keep the title band, titled or not.
  sheet.titled = std::any_of(units.begin(), units.end(), [](const Unit& u) { return !u.title.empty(); });
  sheet.titlePixelSize = metrics.font().pixelSize + 2;
  const int titleBand = sheet.titled ? metrics.lineHeight() + kTitleGap : 0;
  int x = kMargin, height = 0;
  for (int u = 0; u < static_cast<int>(units.size()); ++u) {
    const Bounds b = UnitBounds(diagram, u, metrics);
    const Text& title = units[static_cast<size_t>(u)].title;
    if (b.empty && title.empty()) continue;
    // Titles are bold and two pixels larger than the texts they are measured in, so they get a
    // fifth more: 100 measured becomes 120.
    const int titleWidth = title.empty() ? 0 : metrics.width(title) * 6 / 5;
    const int column = std::max(b.width(), titleWidth);
    UnitPlace place;
    place.unit = u;
    place.drawn = !b.empty;
    // With x 20, column 120 and a drawing 80 wide whose left is 5: dx = 20 + 20 - 5 = 35, so the
    // drawing spans 40 to 120, centred in 20 to 140.
    place.dx = x + (column - b.width()) / 2 - b.left;
    // Moves the drawing's top to just below the margin and the title band.
    place.dy = kMargin + titleBand - b.top;
    place.titleCentreX = x + column / 2;
    place.titleBaseline = kMargin + metrics.ascent();
    sheet.units.push_back(place);
    height = std::max(height, titleBand + b.height());
    x += column + kColumnGap;
  }
  // Takes back the gap added after the last column; with no columns x is still kMargin, giving a
  // width of 40.
  sheet.width = std::max(x - kColumnGap, kMargin) + kMargin;
  sheet.height = height + 2 * kMargin;
  return sheet;
}

}  // namespace kyps::flowchart
