/*
 * Renders the chart's sheet, without selection frames, to a raster image, an in-memory PDF, a
 * printer and clipboard data. Each export first builds a WithoutSelection guard, which clears the
 * scene's selection and restores it when the export returns. Every export renders the rectangle
 * that sheetRect gives, with 96 chart pixels to the inch.
 */
#include "ide/flowchart/chart_pictures.h"

#include <QBuffer>
#include <QGraphicsItem>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "ide/flowchart/chart_scene.h"

namespace kyps::ide {
namespace {

constexpr double kScreenDpi = 96.0;  // a chart pixel at 100 %

// Selection frames belong to the screen, not to pictures.
class WithoutSelection {
 public:
  // The selected items are remembered before the selection is cleared, and are reselected in the
  // destructor; copying is deleted so that this happens once.
  explicit WithoutSelection(ChartScene& scene) : m_items(scene.selectedItems()) { scene.clearSelection(); }
  ~WithoutSelection()
  {
    for (QGraphicsItem* item : m_items) item->setSelected(true);
  }
  WithoutSelection(const WithoutSelection&) = delete;
  WithoutSelection& operator=(const WithoutSelection&) = delete;

 private:
  QList<QGraphicsItem*> m_items;
};

}  // namespace

QImage ChartImage(ChartScene& scene, double scale)
{
  WithoutSelection plain(scene);
  const QRectF sheet = scene.sheetRect();
  // Sizes are rounded up, so a sheet 1000.5 wide at scale 1 gives an image 1001 pixels wide.
  QImage image(QSize(static_cast<int>(std::ceil(sheet.width() * scale)),
                     static_cast<int>(std::ceil(sheet.height() * scale))),
               QImage::Format_ARGB32_Premultiplied);
  // The image is filled with the scene's background first, since a new QImage holds no defined
  // pixels.
  image.fill(scene.backgroundBrush().color());
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  scene.render(&painter, QRectF(QPointF(0, 0), image.size()), sheet);
  return image;
}

QByteArray ChartPdf(ChartScene& scene)
{
  WithoutSelection plain(scene);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QRectF sheet = scene.sheetRect();
  QPdfWriter pdf(&buffer);
  pdf.setResolution(static_cast<int>(kScreenDpi));
  pdf.setPageMargins(QMarginsF());
  // With a resolution of 96, a chart pixel is one device unit, and the page in points is pixels
  // times 72/96: a sheet 960 wide gives 720 points, or 10 inches.
  pdf.setPageSize(QPageSize(sheet.size() * 72.0 / kScreenDpi, QPageSize::Point));
  QPainter painter(&pdf);
  scene.render(&painter, QRectF(QPointF(0, 0), sheet.size()), sheet);
  // Ending the painter finishes the PDF before the bytes are returned.
  painter.end();
  return bytes;
}

int PrintChart(ChartScene& scene, QPrinter& printer, PrintLayout layout)
{
  WithoutSelection plain(scene);
  const QRectF sheet = scene.sheetRect();
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  QPainter painter;
  // No pages are printed when the printer cannot be opened for painting.
  if (!painter.begin(&printer)) return 0;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  if (layout == PrintLayout::FitToPage) {
    // The smaller ratio keeps the chart's proportions; the result is centred across the page and
    // placed at its top.
    const double scale = std::min(page.width() / sheet.width(), page.height() / sheet.height());
    const QRectF target(0, 0, sheet.width() * scale, sheet.height() * scale);
    scene.render(&painter, target.translated((page.width() - target.width()) / 2, 0), sheet);
    return 1;
  }
  // At its own size: a chart pixel as large as on a screen at 100 %.
  const double scale = printer.resolution() / kScreenDpi;
  // At 600 dpi the scale is 6.25, so a page 4800 device pixels wide holds 768 chart pixels across.
  const double across = page.width() / scale, down = page.height() / scale;  // chart pixels per page
  // A sheet 2000 wide on 768-pixel pages needs 3 columns, and the min below cuts the last column
  // to 464.
  const int columns = static_cast<int>(std::ceil(sheet.width() / across));
  const int rows = static_cast<int>(std::ceil(sheet.height() / down));
  int pages = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // A new page goes between parts, never before the first one.
      if (pages > 0) printer.newPage();
      const QRectF part(c * across, r * down, std::min(across, sheet.width() - c * across),
                        std::min(down, sheet.height() - r * down));
      scene.render(&painter, QRectF(0, 0, part.width() * scale, part.height() * scale), part);
      ++pages;
    }
  return pages;
}

QMimeData* VectorPicture(ChartScene& scene, const QByteArray& svg)
{
  // The caller receives the new QMimeData and owns it.
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setData(QStringLiteral("application/pdf"), ChartPdf(scene));
  data->setImageData(ChartImage(scene, 1.0));
  return data;
}

QMimeData* BitmapPicture(ChartScene& scene)
{
  auto* data = new QMimeData;
  data->setImageData(ChartImage(scene, 1.0));
  return data;
}

}  // namespace kyps::ide
