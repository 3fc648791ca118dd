#include "svg_writer.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "measures.h"
#include "routing.h"
#include "text_layout.h"

namespace kyps::flowchart {
namespace {

constexpr std::string_view kBlack = "#000000";
constexpr std::string_view kWhite = "#FFFFFF";
constexpr std::string_view kSilver = "#C0C0C0";
constexpr std::string_view kSkyBlue = "#A6CAF0";
constexpr std::string_view kCream = "#FFFBF0";

constexpr int kMargin = 20;
constexpr int kColumnGap = 60;
constexpr int kTitleGap = 16;  // between a title and its column
constexpr int kArrowLength = 9;
constexpr int kArrowHalfWidth = 4;

std::string Num(int v)
{
  return std::to_string(v);
}
// Whole pixels, or halves where a width of odd size is halved.
std::string Half(int twice)
{
  return std::to_string(twice / 2) + (twice % 2 != 0 ? ".5" : "");
}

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

class SvgWriter {
 public:
  SvgWriter(const Diagram& diagram, const TextMetrics& metrics) : d_(diagram), m_(metrics) {}
  std::string write();

 private:
  Bounds unitBounds(int unit) const;
  void writeUnit(int unit, int dx, int dy);
  void writeBlock(const Block& block);
  void writeLine(const SideLine& line);
  void writeShape(const Block& block, int offset, std::string_view fill, std::string_view stroke);
  void writeText(const PlacedLine& line);
  void openGroup(const Text& name);
  int titleWidth(const Text& title) const { return m_.width(title) * 6 / 5; }

  const Diagram& d_;
  const TextMetrics& m_;
  std::string body_;
  std::set<Text> ids_;  // an id is written once, so the document stays valid
};

std::string SvgWriter::write()
{
  const auto units = d_.units();
  const bool titled = std::any_of(units.begin(), units.end(), [](const Unit& u) { return !u.title.empty(); });
  const int titleBand = titled ? m_.lineHeight() + kTitleGap : 0;
  int x = kMargin, height = 0;
  for (int u = 0; u < static_cast<int>(units.size()); ++u) {
    const Bounds b = unitBounds(u);
    const Text& title = units[static_cast<size_t>(u)].title;
    if (b.empty && title.empty()) continue;
    const int column = std::max(b.width(), title.empty() ? 0 : titleWidth(title));
    if (!title.empty())
      body_ += "<text x=\"" + Num(x + column / 2) + "\" y=\"" + Num(kMargin + m_.ascent()) +
               "\" text-anchor=\"middle\" font-weight=\"bold\" font-size=\"" + Num(m_.font().pixelSize + 2) +
               "\" xml:space=\"preserve\">" + XmlText(title) + "</text>\n";
    if (!b.empty) writeUnit(u, x + (column - b.width()) / 2 - b.left, kMargin + titleBand - b.top);
    height = std::max(height, titleBand + b.height());
    x += column + kColumnGap;
  }
  const int width = std::max(x - kColumnGap, kMargin) + kMargin;
  height += 2 * kMargin;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
         "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) + "\">\n";
  svg += "<defs><linearGradient id=\"grLeftTop\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">";
  svg += "<stop offset=\"0\" stop-color=\"" + std::string(kWhite) + "\"/><stop offset=\"1\" stop-color=\"" +
         std::string(kSkyBlue) + "\"/></linearGradient></defs>\n";
  svg += "<rect width=\"" + Num(width) + "\" height=\"" + Num(height) + "\" fill=\"" + std::string(kCream) +
         "\"/>\n";
  // Half a pixel down and right, so that lines of one pixel on whole
  // coordinates cover whole pixels on the screen.
  svg += "<g transform=\"translate(0.5 0.5)\" font-family=\"" + XmlText(m_.font().family) +
         "\" font-size=\"" + Num(m_.font().pixelSize) + "\" fill=\"" + std::string(kBlack) + "\">\n";
  svg += body_;
  svg += "</g>\n</svg>\n";
  return svg;
}

Bounds SvgWriter::unitBounds(int unit) const
{
  Bounds b;
  for (const Block& block : d_.blocks()) {
    if (block.unit != unit || block.invisible()) continue;
    const int shadow = block.style.shadow ? kShadowOffset : 0;
    b.add(block.left, block.top, block.right() + shadow, block.bottom() + shadow);
    for (const PlacedLine& p : PlaceBlockText(block, m_))
      b.add(p.centreX - p.width / 2, p.top, p.centreX + (p.width + 1) / 2, p.top + m_.lineHeight());
  }
  for (const SideLine& line : d_.lines()) {
    if (!line.visible || d_.unitOf(line) != unit) continue;
    const std::vector<Point> route = Route(d_, line);
    for (const Point p : route)
      b.add(p.x - kArrowHalfWidth, p.y - kArrowHalfWidth, p.x + kArrowHalfWidth, p.y + kArrowHalfWidth);
    for (const PlacedLine& p : PlaceLabel(line.label, route, m_))
      b.add(p.centreX - p.width / 2, p.top, p.centreX + (p.width + 1) / 2, p.top + m_.lineHeight());
  }
  return b;
}

void SvgWriter::writeUnit(int unit, int dx, int dy)
{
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
  if (!name.empty() && ids_.insert(name).second)
    body_ += "<g id=\"" + XmlText(name) + "\">";
  else
    body_ += "<g>";
}

void SvgWriter::writeBlock(const Block& block)
{
  openGroup(block.name);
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
    const int slant = std::min(kDataSlant, b.width / 4);
    element = "<polygon points=\"" + points({{l + slant, t}, {r, t}, {r - slant, bt}, {l, bt}}) + "\"";
  } else if (b.shape == BlockShape::bsDiamond) {
    // The corners are the link points, so that lines meet the tips exactly.
    element = "<polygon points=\"" + points({{cx, t}, {r, cy}, {cx, bt}, {l, cy}}) + "\"";
  } else if (b.shape == BlockShape::bsEllipse) {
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
  if (route.size() < 2) return;
  openGroup(line.name);
  std::string points;
  for (const Point p : route) points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
  body_ += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + std::string(kBlack) + "\"/>";
  if (line.arrow == ArrowHead::Solid) {
    const Point tip = route.back(), from = route[route.size() - 2];
    const int ux = tip.x == from.x ? 0 : (tip.x > from.x ? 1 : -1);
    const int uy = tip.y == from.y ? 0 : (tip.y > from.y ? 1 : -1);
    const Point base{tip.x - ux * kArrowLength, tip.y - uy * kArrowLength};
    const Point a{base.x + uy * kArrowHalfWidth, base.y + ux * kArrowHalfWidth};
    const Point c{base.x - uy * kArrowHalfWidth, base.y - ux * kArrowHalfWidth};
    body_ += "<polygon points=\"" + Num(tip.x) + "," + Num(tip.y) + " " + Num(a.x) + "," + Num(a.y) + " " +
             Num(c.x) + "," + Num(c.y) + "\" fill=\"" + std::string(kBlack) + "\"/>";
  }
  for (const PlacedLine& p : PlaceLabel(line.label, route, m_)) writeText(p);
  body_ += "</g>\n";
}

}  // namespace

std::string XmlText(std::string_view cp1253)
{
  std::string out;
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
  return SvgWriter(diagram, metrics).write();
}

std::string WriteSvg(const Diagram& diagram)
{
  return WriteSvg(diagram, AverageWidthMetrics());
}

}  // namespace kyps::flowchart
