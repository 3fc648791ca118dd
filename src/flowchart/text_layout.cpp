/*
 * Turns texts into PlacedLine records. PlaceLine strips the blanks at either end and moves the
 * centre by half the difference between their widths. PlaceLines stacks lines one line height
 * apart and drops empty ones, but each keeps its room. PlaceBlockText drops blank lines at the end
 * and centres the rest vertically in the block. PlaceLabel anchors on the route's first point, and
 * KeepClear pushes each label line off the route's first segment.
 */
#include "text_layout.h"

#include <algorithm>

#include "core/session.h"

namespace kyps::flowchart {
namespace {

// Room kept between a label and the segment beside it.
constexpr int kLabelGap = 3;

PlacedLine PlaceLine(const Text& line, int centreX, int top, const TextMetrics& metrics)
{
  const size_t first = line.find_first_not_of(' ');
  const size_t last = line.find_last_not_of(' ');
  const Text visible = first == Text::npos ? Text() : line.substr(first, last - first + 1);
  const int leading = metrics.width(std::string_view(line).substr(0, first == Text::npos ? 0 : first));
  const int trailing = last == Text::npos ? 0 : metrics.width(std::string_view(line).substr(last + 1));
  // With no leading blanks and trailing blanks 10 wide, the visible text centres 5 left of
  // centreX.
  return {visible, centreX + (leading - trailing) / 2, top, top + metrics.ascent(), metrics.width(visible)};
}

std::vector<PlacedLine> PlaceLines(const Lines& lines, int centreX, int top, const TextMetrics& metrics)
{
  std::vector<PlacedLine> placed;
  for (size_t i = 0; i < lines.size(); ++i) {
    PlacedLine p = PlaceLine(lines[i], centreX, top + static_cast<int>(i) * metrics.lineHeight(), metrics);
    // i still advances past an empty line, so the lines below it keep their places.
    if (!p.text.empty()) placed.push_back(std::move(p));
  }
  return placed;
}

// Moves the line off the segment a-b, to the side where its middle already is.
void KeepClear(PlacedLine& line, Point a, Point b, const TextMetrics& metrics)
{
  const int left = line.centreX - line.width / 2, right = left + line.width;
  const int top = line.top, bottom = top + metrics.lineHeight();
  if (a.x == b.x) {
    const auto [lo, hi] = std::minmax(a.y, b.y);
    // The line's box and the segment share no y range, so nothing moves.
    if (std::max(lo, top) >= std::min(hi, bottom)) return;
    // Segment at x 100, line centred at 98 and 20 wide: its right edge 108 passes 97, so the
    // centre moves 11 left to 87.
    if (line.centreX <= a.x && right > a.x - kLabelGap)
      line.centreX -= right - (a.x - kLabelGap);
    else if (line.centreX > a.x && left < a.x + kLabelGap)
      line.centreX += a.x + kLabelGap - left;
  } else {
    const auto [lo, hi] = std::minmax(a.x, b.x);
    if (std::max(lo, left) >= std::min(hi, right)) return;
    const int middle = (top + bottom) / 2;
    int shift = 0;
    // A horizontal segment moves the line only up or down, away from the side its middle is on.
    if (middle <= a.y && bottom > a.y - kLabelGap)
      shift = a.y - kLabelGap - bottom;
    else if (middle > a.y && top < a.y + kLabelGap)
      shift = a.y + kLabelGap - top;
    line.top += shift;
    // Baseline moves with top so that the text stays in its box.
    line.baseline += shift;
  }
}

}  // namespace

std::vector<PlacedLine> PlaceBlockText(const Block& block, const TextMetrics& metrics)
{
  Lines lines = SplitLines(block.text);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == Text::npos) lines.pop_back();
  const int height = static_cast<int>(lines.size()) * metrics.lineHeight();
  // The spare height, block height less text height, is split above and below the text.
  return PlaceLines(lines, block.centreX(), block.top + Halved(block.height - height), metrics);
}

std::vector<PlacedLine> PlaceLabel(const Label& label, const std::vector<Point>& route,
                                   const TextMetrics& metrics)
{
  if (label.text.empty() || route.empty()) return {};
  const Lines lines = SplitLines(label.text);
  const Point anchor = route.front();
  const int height = static_cast<int>(lines.size()) * metrics.lineHeight();
  const int top = label.align == LabelAlign::Top ? anchor.y : anchor.y - Halved(height);
  std::vector<PlacedLine> placed = PlaceLines(lines, anchor.x, top, metrics);
  // A single-point route has no segment to keep clear of.
  if (route.size() >= 2)
    for (PlacedLine& line : placed) KeepClear(line, route[0], route[1], metrics);
  return placed;
}

}  // namespace kyps::flowchart
