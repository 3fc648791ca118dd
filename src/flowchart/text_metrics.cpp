#include "text_metrics.h"

#include <string_view>

namespace kyps::flowchart {
namespace {

// Advance widths in thousandths of the font size.
int AdvanceOf(unsigned char c)
{
  constexpr std::string_view kNarrow = "iljI|!.,:;'/\\ \xE9\xDF\xFA\xC0\xC9\xDA";  // ι ί ϊ ΐ Ι Ϊ
  constexpr std::string_view kSlim = "frt()[]-";
  constexpr std::string_view kOperators = "<>=+^~#";
  constexpr std::string_view kWide = "mwMW%@\xF9\xFE\xBF\xCC\xD6\xD8\xD9";  // ω ώ Ώ Μ Φ Ψ Ω
  if (kNarrow.find(static_cast<char>(c)) != std::string_view::npos) return c == ' ' ? 318 : 300;
  if (kSlim.find(static_cast<char>(c)) != std::string_view::npos) return 380;
  if (kOperators.find(static_cast<char>(c)) != std::string_view::npos) return 838;
  if (kWide.find(static_cast<char>(c)) != std::string_view::npos) return 880;
  const bool latinCapital = c >= 'A' && c <= 'Z';
  const bool greekCapital =
      (c >= 0xC1 && c <= 0xDB) || c == 0xA2 || (c >= 0xB8 && c <= 0xBF && c != 0xBB && c != 0xBD);
  if (latinCapital || greekCapital) return 690;
  return 610;
}

}  // namespace

int AverageWidthMetrics::width(std::string_view line) const
{
  long total = 0;
  for (const char c : line) total += AdvanceOf(static_cast<unsigned char>(c));
  return static_cast<int>((total * font_.pixelSize + 500) / 1000);
}

// DejaVu Sans: ascent 0.928 and line spacing 1.164 of the font size.
int AverageWidthMetrics::ascent() const
{
  return (font_.pixelSize * 928 + 500) / 1000;
}
int AverageWidthMetrics::lineHeight() const
{
  return (font_.pixelSize * 1164 + 500) / 1000;
}

}  // namespace kyps::flowchart
