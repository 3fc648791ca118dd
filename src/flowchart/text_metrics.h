#pragma once
// Text measurement for placing texts in the chart. The engine and the tests use
// a fixed approximation of the chart's font; a front end with real fonts can
// pass its own measurement instead.
#include <string_view>

namespace kyps::flowchart {

struct DiagramFont {
  // Families with Greek letters, the first one present wins.
  std::string_view family = "DejaVu Sans, Arial, sans-serif";
  int pixelSize = 12;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual DiagramFont font() const = 0;
  // One line of a Windows-1253 text, in pixels.
  virtual int width(std::string_view line) const = 0;
  virtual int ascent() const = 0;      // from the top of a line to its baseline
  virtual int lineHeight() const = 0;  // from one baseline to the next
};

// DejaVu Sans by classes of characters (narrow, upper case, operators, wide,
// the rest), within about a tenth of the real widths for Greek and Latin text.
class AverageWidthMetrics final : public TextMetrics {
 public:
  explicit AverageWidthMetrics(DiagramFont font = {}) : font_(font) {}
  DiagramFont font() const override { return font_; }
  int width(std::string_view line) const override;
  int ascent() const override;
  int lineHeight() const override;

 private:
  DiagramFont font_;
};

}  // namespace kyps::flowchart
