#pragma once
// The chart as pictures: a bitmap at a chosen scale, a PDF page the size of
// the chart, printed pages, and the clipboard's offer of them.
#include <QByteArray>
#include <QImage>

class QMimeData;
class QPrinter;

namespace kyps::ide {

class ChartScene;

// The whole sheet; 1.0 is 100 %. Selection frames are not drawn.
QImage ChartImage(ChartScene& scene, double scale);
// One PDF page of the sheet's size.
QByteArray ChartPdf(ChartScene& scene);

enum class PrintLayout {
  FitToPage,  // the whole chart on one page, as large as the page allows
  Pages,      // at its own size, cut into as many pages as it needs
};
// Returns the number of pages printed.
int PrintChart(ChartScene& scene, QPrinter& printer, PrintLayout layout);

// The clipboard's offers: the vector picture as SVG ("image/svg+xml") with a
// PDF and a PNG beside it, or the bitmap alone (PNG).
QMimeData* VectorPicture(ChartScene& scene, const QByteArray& svg);
QMimeData* BitmapPicture(ChartScene& scene);

}  // namespace kyps::ide
