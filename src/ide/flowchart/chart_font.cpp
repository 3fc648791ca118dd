/*
 * Picks the chart's font family from a fixed preference list of installed families, at the pixel
 * size the flowchart's DiagramFont asks for, and measures texts with that font for the layout
 * code.
 */
#include "ide/flowchart/chart_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

// The chart's families in order of preference; all have Greek letters.
QFont ChartFont()
{
  const flowchart::DiagramFont wanted;
  QFont font;
  const QStringList installed = QFontDatabase::families();
  // The first installed family wins; when none is installed, the font keeps its default family.
  for (const char* family : {"DejaVu Sans", "Arial", "Liberation Sans"})
    if (installed.contains(QLatin1String(family))) {
      font.setFamily(QString::fromLatin1(family));
      break;
    }
  font.setPixelSize(wanted.pixelSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

ChartFontMetrics::ChartFontMetrics()
    : m_font(ChartFont()), m_metrics(m_font), m_family(m_font.family().toStdString() + ", sans-serif")
{
}

int ChartFontMetrics::width(std::string_view line) const
{
  return m_metrics.horizontalAdvance(FromEngine(line));
}

QFont ChartFontMetrics::titleFont(int pixelSize) const
{
  QFont f = m_font;
  f.setPixelSize(pixelSize);
  f.setBold(true);
  return f;
}

}  // namespace kyps::ide
