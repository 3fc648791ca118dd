/*
 * Builds an SVG document as text. write arranges the sheet, then, for each placed unit, adds its
 * title and, if drawn, the unit's blocks and lines to body_. It wraps body_ in the header, the
 * gradient definition, a cream background and a group that sets the font, the default fill and a
 * half-pixel shift. Each block and each line goes in its own group, which carries an id the first
 * time its name is seen, tracked in ids_. Every text and name passes through XmlText, which turns
 * Windows-1253 into escaped UTF-8.
 */
#include "svg_writer.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "measures.h"
#include "routing.h"
#include "sheet.h"
#include "text_layout.h"

namespace kyps::flowchart {
namespace {

constexpr std::string_view kBlack = kBlackColour;
constexpr std::string_view kWhite = kWhiteColour;
constexpr std::string_view kSilver = kShadowColour;
constexpr std::string_view kSkyBlue = kGradientColour;
constexpr std::string_view kCream = kSheetColour;

std::string Num(int v)
{
  return std::to_string(v);
}
// Whole pixels, or halves where a width of odd size is halved.
std::string Half(int twice)
{
  // Seven halves give "3.5" and eight give "4".
  return std::to_string(twice / 2) + (twice % 2 != 0 ? ".5" : "");
}

class SvgWriter {
 public:
  SvgWriter(const Diagram& diagram, const TextMetrics& metrics) : d_(diagram), m_(metrics) {}
  std::string write();

 private:
  void writeUnit(int unit, int dx, int dy);
  void writeBlock(const Block& block);
  void writeLine(const SideLine& line);
  void writeShape(const Block& block, int offset, std::string_view fill, std::string_view stroke);
  void writeText(const PlacedLine& line);
  void openGroup(const Text& name);

  const Diagram& d_;
  const TextMetrics& m_;
  std::string body_;
  std::set<Text> ids_;  // an id is written once, so the document stays valid
};

std::string SvgWriter::write()
{
  const Sheet sheet = ArrangeSheet(d_, m_);
  for (const UnitPlace& place : sheet.units) {
    // Titles go outside the unit's translate group, so they stand at the sheet coordinates
    // ArrangeSheet gave them.
    const Text& title = d_.units()[static_cast<size_t>(place.unit)].title;
    if (!title.empty())
      body_ += "<text x=\"" + Num(place.titleCentreX) + "\" y=\"" + Num(place.titleBaseline) +
               "\" text-anchor=\"middle\" font-weight=\"bold\" font-size=\"" + Num(sheet.titlePixelSize) +
               "\" xml:space=\"preserve\">" + XmlText(title) + "</text>\n";
    // A unit with a title but nothing to draw shows only its title.
    if (place.drawn) writeUnit(place.unit, place.dx, place.dy);
  }
  const std::string width = Num(sheet.width), height = Num(sheet.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  // With the default bounding-box units, 0 to 1 runs from the top left to the bottom right corner
  // of whichever shape uses the gradient.
  svg += "<defs><linearGradient id=\"grLeftTop\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">";
  svg += "<stop offset=\"0\" stop-color=\"" + std::string(kWhite) + "\"/><stop offset=\"1\" stop-color=\"" +
         std::string(kSkyBlue) + "\"/></linearGradient></defs>\n";
  // Written before the shifted group, so it lies under everything and covers the whole sheet.
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + std::string(kCream) + "\"/>\n";
  // Half a pixel down and right, so that lines of one pixel on whole
  // coordinates cover whole pixels on the screen.
  svg += "<g transform=\"translate(0.5 0.5)\" font-family=\"" + XmlText(m_.font().family) +
         "\" font-size=\"" + Num(m_.font().pixelSize) + "\" fill=\"" + std::string(kBlack) + "\">\n";
  svg += body_;
  svg += "</g>\n</svg>\n";
  return svg;
}

void SvgWriter::writeUnit(int unit, int dx, int dy)
{
  // dx and dy come from UnitPlace and move the unit's diagram coordinates into its column.
  body_ += "<g transform=\"translate(" + Num(dx) + " " + Num(dy) + ")\">\n";
  // Lines over blocks, so that an arrow head is never hidden.
  for (const Block& block : d_.blocks())
    if (block.unit == unit && !block.invisible()) writeBlock(block);
  for (const SideLine& line : d_.lines())
    if (line.visible && d_.unitOf(line) == unit) writeLine(line);
  body_ += "</g>\n";
}

void SvgWriter::openGroup(const Text& name)
{
  // insert reports false for a name already used; such a name, like an empty one, gets a group
  // without an id.
  if (!name.empty() && ids_.insert(name).second)
    body_ += "<g id=\"" + XmlText(name) + "\">";
  else
    body_ += "<g>";
}

void SvgWriter::writeBlock(const Block& block)
{
  openGroup(block.name);
  // The shadow comes first, so the shape drawn over it leaves only its offset edge showing.
  if (block.style.shadow) writeShape(block, kShadowOffset, kSilver, "none");
  switch (block.style.fill) {
    case Fill::White:
      writeShape(block, 0, kWhite, kBlack);
      break;
    case Fill::Black:
      writeShape(block, 0, kBlack, kBlack);
      break;
    case Fill::Gradient:
      writeShape(block, 0, "url(#grLeftTop)", kBlack);
      break;
  }
  for (const PlacedLine& line : PlaceBlockText(block, m_)) writeText(line);
  body_ += "</g>\n";
}

void SvgWriter::writeShape(const Block& b, int offset, std::string_view fill, std::string_view stroke)
{
  const int l = b.left + offset, t = b.top + offset, r = b.right() + offset, bt = b.bottom() + offset;
  const int cx = b.centreX() + offset, cy = b.centreY() + offset;
  std::string element;
  const auto points = [](std::initializer_list<Point> ps) {
    std::string s;
    for (const Point p : ps) s += (s.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
    return s;
  };
  if (b.kind == BlockKind::Data) {
    // Capped at a quarter of the width so that the two slanted sides of a narrow block cannot
    // cross.
    const int slant = std::min(kDataSlant, b.width / 4);
    element = "<polygon points=\"" + points({{l + slant, t}, {r, t}, {r - slant, bt}, {l, bt}}) + "\"";
  } else if (b.shape == BlockShape::bsDiamond) {
    // The corners are the link points, so that lines meet the tips exactly.
    element = "<polygon points=\"" + points({{cx, t}, {r, cy}, {cx, bt}, {l, cy}}) + "\"";
  } else if (b.shape == BlockShape::bsEllipse) {
    // The sum of both edges and the width may be odd: edges 10 and 35 give a centre of 22.5, and
    // width 25 a radius of 12.5.
    element = "<ellipse cx=\"" + Half(l + r) + "\" cy=\"" + Half(t + bt) + "\" rx=\"" + Half(b.width) +
              "\" ry=\"" + Half(b.height) + "\"";
  } else {
    element = "<rect x=\"" + Num(l) + "\" y=\"" + Num(t) + "\" width=\"" + Num(b.width) + "\" height=\"" +
              Num(b.height) + "\"";
  }
  body_ += element + " fill=\"" + std::string(fill) + "\" stroke=\"" + std::string(stroke) + "\"/>";
}

void SvgWriter::writeText(const PlacedLine& line)
{
  body_ += "<text x=\"" + Num(line.centreX) + "\" y=\"" + Num(line.baseline) +
           "\" text-anchor=\"middle\" xml:space=\"preserve\">" + XmlText(line.text) + "</text>";
}

void SvgWriter::writeLine(const SideLine& line)
{
  const std::vector<Point> route = Route(d_, line);
  // A route of fewer than two points gets no group, label or arrow head; the head needs the last
  // two points.
  if (route.size() < 2) return;
  openGroup(line.name);
  std::string points;
  for (const Point p : route) points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
  body_ += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + std::string(kBlack) + "\"/>";
  if (line.arrow == ArrowHead::Solid) {
    const Point tip = route.back(), from = route[route.size() - 2];
    // Routes run horizontally or vertically, so one of ux and uy is 0 and the other is ±1.
    const int ux = tip.x == from.x ? 0 : (tip.x > from.x ? 1 : -1);
    const int uy = tip.y == from.y ? 0 : (tip.y > from.y ? 1 : -1);
    // For a tip at (100,50) reached from (100,20): ux 0, uy 1, base (100,41), corners (104,41) and
    // (96,41).
    const Point base{tip.x - ux * kArrowLength, tip.y - uy * kArrowLength};
    const Point a{base.x + uy * kArrowHalfWidth, base.y + ux * kArrowHalfWidth};
    const Point c{base.x - uy * kArrowHalfWidth, base.y - ux * kArrowHalfWidth};
    body_ += "<polygon points=\"" + Num(tip.x) + "," + Num(tip.y) + " " + Num(a.x) + "," + Num(a.y) + " " +
             Num(c.x) + "," + Num(c.y) + "\" fill=\"" + std::string(kBlack) + "\"/>";
  }
  // Labels follow the polyline and the head, so they are drawn over them.
  for (const PlacedLine& p : PlaceLabel(line.label, route, m_)) writeText(p);
  body_ += "</g>\n";
}

}  // namespace

std::string XmlText(std::string_view cp1253)
{
  std::string out;
  // Escaping works on the UTF-8 bytes; every byte of a multi-byte sequence is 0x80 or more and
  // falls through to default unchanged.
  for (const char c : toUtf8(cp1253)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\t':
        out += ' ';
        break;
      default:
        // Bytes below 0x20 are never part of a longer UTF-8 sequence.
        if (static_cast<unsigned char>(c) < 0x20)
          out += "\xEF\xBF\xBD";
        else
          out += c;
    }
  }
  return out;
}

std::string WriteSvg(const Diagram& diagram, const TextMetrics& metrics)
{
  // A new writer for each call, so ids_ starts empty for every document.
  return SvgWriter(diagram, metrics).write();
}

std::string WriteSvg(const Diagram& diagram)
{
  return WriteSvg(diagram, AverageWidthMetrics());
}

}  // namespace kyps::flowchart
