#pragma once
// The chart's texts measured with the font the window draws them in, so that
// every text fits its block on the screen.
#include <QFont>
#include <QFontMetrics>
#include <string>

#include "flowchart/text_metrics.h"

namespace kyps::ide {

class ChartFontMetrics final : public flowchart::TextMetrics {
 public:
  ChartFontMetrics();
  flowchart::DiagramFont font() const override { return {m_family, m_font.pixelSize()}; }
  int width(std::string_view line) const override;
  int ascent() const override { return m_metrics.ascent(); }
  int lineHeight() const override { return m_metrics.height(); }

  const QFont& qfont() const { return m_font; }
  QFont titleFont(int pixelSize) const;

 private:
  QFont m_font;
  QFontMetrics m_metrics;
  std::string m_family;  // the family drawn, then the generic one
};

}  // namespace kyps::ide
