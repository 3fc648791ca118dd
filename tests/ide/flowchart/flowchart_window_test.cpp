// The flowchart window: the chart of the checked program, zoom and fitting,
// locking, pointing at blocks, pictures, saving, printing and the run's line.
#include "ide/flowchart/flowchart_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>

#include "flowchart/flowchart.h"
#include "flowchart/routing.h"
#include "flowchart/svg_writer.h"
#include "ide/editor/editor_text.h"
#include "ide/flowchart/chart_items.h"
#include "ide/flowchart/chart_pictures.h"
#include "ide/flowchart/chart_scene.h"
#include "ide/flowchart/chart_view.h"
#include "window_fixture.h"

using namespace kyps;
using namespace kyps::ide;
using namespace kyps::ide::test;
using flowchart::EntryKind;

namespace {

const char* const kLoops =
    "ΠΡΟΓΡΑΜΜΑ Βρόχοι\n"                 // 1
    "ΜΕΤΑΒΛΗΤΕΣ\n"                       // 2
    "  ΑΚΕΡΑΙΕΣ: ι, β, σ\n"              // 3
    "ΑΡΧΗ\n"                             // 4
    "  σ <-- 0\n"                        // 5
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\n"            // 6
    "    σ <-- σ + ι\n"                  // 7
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"               // 8
    "  ΟΣΟ σ > 2 ΕΠΑΝΑΛΑΒΕ\n"            // 9
    "    σ <-- σ - 1\n"                  // 10
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"               // 11
    "  β <-- 2\n"                        // 12
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3 ΜΕ ΒΗΜΑ β\n"  // 13
    "    ΓΡΑΨΕ ι\n"                      // 14
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"               // 15
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";                // 16

constexpr int kExample05 = 4, kExample09 = 8, kExample11 = 10;

FlowchartWindow& chartWindow(WindowFixture& f)
{
  return *f.w().flowchartWindow();
}

void showChart(WindowFixture& f, const QString& program)
{
  f.code().setEditorText(program);
  f.c().flowchart->trigger();
}

// The n-th entry (from 0) of a kind and source line (negated lines count by
// their absolute value).
int entryOf(FlowchartWindow& w, EntryKind kind, int line)
{
  const flowchart::BlockList& list = w.scene().chart().blocks;
  for (int e = 0; e < static_cast<int>(list.size()); ++e)
    if (list[static_cast<size_t>(e)].Kind == kind && std::abs(list[static_cast<size_t>(e)].Line) == line)
      return e;
  return -1;
}

// Through the window system, as the mouse itself moves: hover events follow.
void moveMouse(FlowchartWindow& w, QPoint inViewport)
{
  QTest::mouseMove(w.windowHandle(), w.view().viewport()->mapTo(&w, inViewport));
}

// Moves the mouse onto the entry's block, as the user points at it.
void pointAt(FlowchartWindow& w, int entry)
{
  BlockItem* item = w.scene().itemOfEntry(entry);
  QVERIFY(item);
  w.view().ensureVisible(item);
  // The window system drops a move to where the mouse already is.
  const QPoint centre = w.view().mapFromScene(item->sceneBoundingRect().center());
  moveMouse(w, centre + QPoint(1, 0));
  moveMouse(w, centre);
}

// Moves the mouse onto the bare sheet.
void pointAway(FlowchartWindow& w)
{
  const QSize area = w.view().viewport()->size();
  for (int y = 2; y < area.height(); y += 4)
    for (int x = 2; x < area.width(); x += 4)
      if (w.view().items(QPoint(x, y)).isEmpty()) {
        moveMouse(w, QPoint(x, y));
        return;
      }
  QFAIL("no bare sheet in view");
}

// What `kypselida flowchart` writes for a program file.
QByteArray CommandLineSvg(const QString& programFile)
{
  QProcess cli;
  cli.start(QString::fromUtf8(KYPS_CLI), {QStringLiteral("flowchart"), programFile});
  if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return "failed: " + cli.readAllStandardError();
  return cli.readAllStandardOutput();
}

}  // namespace

class FlowchartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // F5 checks the program and shows every block of the chart, locked and
  // fitted to the width; a program that fails the check shows no chart.
  void showsEveryBlockOfTheExamples_data()
  {
    QTest::addColumn<int>("example");
    QTest::newRow("05") << kExample05;
    QTest::newRow("09") << kExample09;
    QTest::newRow("11") << kExample11;
  }
  void showsEveryBlockOfTheExamples()
  {
    QFETCH(int, example);
    WindowFixture f;
    f.c().examples[example]->trigger();
    QVERIFY(!chartWindow(f).isVisible());
    QTest::keyClick(&f.code(), Qt::Key_F5);
    FlowchartWindow& w = chartWindow(f);
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Διάγραμμα ροής"));
    QCOMPARE(w.actions().lock->text(), QStringLiteral("Κλειδωμένο"));
    const flowchart::Flowchart& chart = w.scene().chart();
    int visible = 0;
    for (const flowchart::Block& b : chart.diagram.blocks()) visible += !b.invisible();
    QVERIFY(visible > 20);
    QCOMPARE(w.scene().blockItemCount(), visible);
    for (int e = 0; e < static_cast<int>(chart.blocks.size()); ++e)
      QCOMPARE(w.scene().itemOfEntry(e) != nullptr, chart.blocks[static_cast<size_t>(e)].Block.valid());
    // The picture saved from the window is built alike: the same objects.
    QCOMPARE(w.svg().count("<g id=\"blockofline_"),
             QByteArray::fromStdString(flowchart::WriteSvg(chart.diagram)).count("<g id=\"blockofline_"));
    QCOMPARE(w.zoomBox().currentText(), QString::number(w.view().zoom()) + QLatin1Char('%'));
  }

  void failedCheckShowsNoChart()
  {
    WindowFixture f;
    showChart(f, QStringLiteral("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  ΓΡΑΨΕ (\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    QVERIFY(!chartWindow(f).isVisible());
    QVERIFY(f.code().hasErrorMarks());
  }

  // Steps of ten points; zooming out works only above 10 %.
  void zoomsInSteps()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    w.actions().normalSize->trigger();
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("100%"));
    for (int i = 0; i < 5; ++i) w.actions().zoomIn->trigger();
    QCOMPARE(w.view().zoom(), 150);
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("150%"));
    QCOMPARE(w.view().transform().m11(), 1.5);
    for (int i = 0; i < 20; ++i) w.actions().zoomOut->trigger();
    QCOMPARE(w.view().zoom(), 10);
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("10%"));
    w.zoomBox().setCurrentText(QStringLiteral("75%"));
    emit w.zoomBox().textActivated(QStringLiteral("75%"));
    QCOMPARE(w.view().zoom(), 75);
    w.zoomBox().setCurrentText(QStringLiteral("πολύ"));
    emit w.zoomBox().textActivated(QStringLiteral("πολύ"));
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("75%"));
  }

  // The whole chart fits the window; the width fit leaves a small chart
  // below 100 % (the height counts the visible area plus 60).
  void fitsChartAndWidth()
  {
    WindowFixture f;
    f.c().examples[kExample11]->trigger();
    f.c().flowchart->trigger();
    FlowchartWindow& w = chartWindow(f);
    const QRectF objects = w.scene().objectsRect();
    const QSize area = w.view().viewport()->size();
    w.actions().fitChart->trigger();
    QPoint corner = w.view().mapFromScene(objects.bottomRight() + QPointF(60, 60));
    QVERIFY2(corner.x() <= area.width() && corner.y() <= area.height(), "the chart does not fit");
    QVERIFY(w.view().zoom() < 100);
    w.actions().fitWidth->trigger();
    corner = w.view().mapFromScene(objects.bottomRight() + QPointF(60, 60));
    QVERIFY(corner.x() <= area.width());
    QVERIFY(corner.x() > area.width() * 0.9 || w.view().zoom() * (area.height() + 60) <= 100 * area.height());

    showChart(f, QStringLiteral("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\n  ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    const int height = w.view().viewport()->height();
    QCOMPARE(w.view().zoom(), 100 * height / (height + 60));
  }

  // The lock button's caption and hint say the mode; a new chart is locked.
  void locksAndUnlocks()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    QAction* lock = w.actions().lock;
    QCOMPARE(w.view().dragMode(), QGraphicsView::ScrollHandDrag);
    lock->trigger();
    QCOMPARE(lock->text(), QStringLiteral("Ξεκλειδωμένο"));
    QCOMPARE(lock->toolTip(), QStringLiteral("Ξεκλειδωμένο"));
    QCOMPARE(w.view().dragMode(), QGraphicsView::RubberBandDrag);
    QVERIFY(!w.scene().locked());
    lock->trigger();
    QCOMPARE(lock->text(), QStringLiteral("Κλειδωμένο"));
    QCOMPARE(lock->toolTip(), QStringLiteral("Κλειδωμένο"));
    QCOMPARE(w.view().dragMode(), QGraphicsView::ScrollHandDrag);
    lock->trigger();
    f.c().flowchart->trigger();
    QCOMPARE(lock->text(), QStringLiteral("Κλειδωμένο"));
    QVERIFY(w.scene().locked());

    w.actions().selectAll->trigger();
    int objects = w.scene().blockItemCount();
    for (const flowchart::SideLine& line : w.scene().chart().diagram.lines()) objects += line.visible;
    QCOMPARE(int(w.scene().selectedItems().size()), objects);
  }

  // Pointing at a block names its line and tints it in the editor, leaving
  // the caret and the run's marker alone; a loop entry point names nothing.
  void pointingNamesTheLine()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    w.actions().normalSize->trigger();
    f.code().setCursorPosition(2, 3);

    struct Case {
      EntryKind kind;
      int line;
      QString panel1, panel2;
    };
    const QString unknown = QStringLiteral(
        "Η σχέση δεν είναι γνωστή γιατί το πρόσημο του βήματος της ΓΙΑ καθορίζεται κατά την εκτέλεση.");
    const QList<Case> cases = {
        {EntryKind::ForStep, 8, QStringLiteral("Γραμμή 8"), QStringLiteral("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")},
        {EntryKind::ForInit, 6, QStringLiteral("Γραμμή 6"), QStringLiteral("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2")},
        {EntryKind::While, 9, QStringLiteral("Γραμμή 9"), QStringLiteral("ΟΣΟ σ > 2 ΕΠΑΝΑΛΑΒΕ")},
        {EntryKind::Loop, 9, QString(), QString()},
        {EntryKind::For, 13, QStringLiteral("Γραμμή 13"), unknown},
        {EntryKind::Assignment, 10, QStringLiteral("Γραμμή 10"), QStringLiteral("σ <-- σ - 1")},
    };
    for (const Case& c : cases) {
      const int entry = entryOf(w, c.kind, c.line);
      QVERIFY(entry >= 0);
      pointAt(w, entry);
      QCOMPARE(w.statusText(1), c.panel1);
      QCOMPARE(w.statusText(2), c.panel2);
      QCOMPARE(w.statusIconShown(), !c.panel1.isEmpty());
      QCOMPARE(f.code().hoverLine(), c.panel1.isEmpty() ? -1 : c.line - 1);
      if (!c.panel1.isEmpty()) QCOMPARE(w.lineTextPanelWidth(), 9 * int(c.panel1.size()));
      int line = 0, index = 0;
      f.code().getCursorPosition(&line, &index);
      QCOMPARE(line, 2);
      QCOMPARE(index, 3);
      pointAway(w);
      QCOMPARE(w.statusText(1), QString());
      QCOMPARE(f.code().hoverLine(), -1);
    }
  }

  // After the program changes, blocks still show the text of their line as
  // it was, and the editor is left alone.
  void staleChartKeepsItsLines()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    w.actions().normalSize->trigger();
    f.code().insertAt(QStringLiteral("! νέα γραμμή\n"), 0, 0);
    pointAt(w, entryOf(w, EntryKind::Assignment, 10));
    QCOMPARE(w.statusText(1), QStringLiteral("Γραμμή 10"));
    QCOMPARE(w.statusText(2), QStringLiteral("σ <-- σ - 1"));
    QCOMPARE(f.code().hoverLine(), -1);

    // A shorter program: the chart's lines are past its end.
    f.code().setEditorText(QStringLiteral("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    pointAway(w);
    pointAt(w, entryOf(w, EntryKind::Write, 14));
    QCOMPARE(w.statusText(2), QStringLiteral("ΓΡΑΨΕ ι"));
    QCOMPARE(f.code().hoverLine(), -1);
  }

  // Closing hides the window, clears the status and gives the editor back.
  void closingHides()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    QVERIFY(w.windowFlags() & Qt::Tool);
    QCOMPARE(w.parentWidget(), &f.w());
    w.actions().normalSize->trigger();
    pointAt(w, entryOf(w, EntryKind::While, 9));
    QCOMPARE(f.code().hoverLine(), 8);
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.statusText(1), QString());
    QCOMPARE(f.code().hoverLine(), -1);
    QTRY_COMPARE(f.w().focusWidget(), &f.code());
  }

  // An edit in the drawing changes the drawing only.
  void editsTextInTheDrawing()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    const QString program = f.code().text();
    const flowchart::BlockId id =
        w.scene().chart().blocks[static_cast<size_t>(entryOf(w, EntryKind::Assignment, 5))].Block;
    w.actions().lock->trigger();
    w.scene().editBlockText(id);
    auto* editor = qgraphicsitem_cast<QGraphicsTextItem*>(w.scene().focusItem());
    QVERIFY(editor);
    editor->setPlainText(QStringLiteral("σ <-- 100"));
    w.scene().finishEdit(true);
    QCOMPARE(FromEngine(w.scene().chart().diagram.block(id).text), QStringLiteral("σ <-- 100"));
    QVERIFY(w.svg().contains(QStringLiteral(">σ &lt;-- 100<").toUtf8()));
    QCOMPARE(f.code().text(), program);
    QVERIFY(!w.scene().focusItem());
    // Junctions take no edit.
    const flowchart::BlockId junction =
        w.scene().chart().blocks[static_cast<size_t>(entryOf(w, EntryKind::EndLoop, 8))].Block;
    QVERIFY(!w.scene().chart().diagram.block(junction).style.editable);
    // A new chart comes from the program again.
    f.c().flowchart->trigger();
    QCOMPARE(FromEngine(w.scene().chart().diagram.block(id).text), QStringLiteral("σ <-- 0"));
  }

  // Unlocked, a block moves on the grid and its lines follow it, in the
  // window's picture too.
  void movesBlocksWithTheirLines()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    const flowchart::Diagram& d = w.scene().chart().diagram;
    const int entry = entryOf(w, EntryKind::Assignment, 5);
    const flowchart::BlockId id = w.scene().chart().blocks[static_cast<size_t>(entry)].Block;
    const flowchart::Block before = d.block(id);
    const QByteArray picture = w.svg();
    w.actions().lock->trigger();
    BlockItem* item = w.scene().itemOfEntry(entry);
    item->setPos(item->pos() + QPointF(33, 4));
    const flowchart::Block& after = d.block(id);
    QCOMPARE(after.left, int(std::lround((before.left + 33) / 10.0)) * 10);
    QCOMPARE(after.top, int(std::lround((before.top + 4) / 10.0)) * 10);
    int lines = 0;
    for (const flowchart::SideLine& line : d.lines()) {
      if (line.target.block != id) continue;
      const std::vector<flowchart::Point> route = flowchart::Route(d, line);
      QCOMPARE(route.back(), flowchart::LinkPointOf(after, line.target.point).at);
      ++lines;
    }
    QCOMPARE(lines, 1);
    QVERIFY(w.svg() != picture);
  }

  // Copies are taken at 100 %: SVG, PDF and PNG for the vector picture, a
  // PNG alone for the bitmap.
  void copiesPictures()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    w.view().setZoom(40);
    w.actions().copyVector->trigger();
    QCOMPARE(w.view().zoom(), 100);
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("100%"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->data(QStringLiteral("image/svg+xml")), w.svg());
    QVERIFY(data->data(QStringLiteral("application/pdf")).startsWith("%PDF"));
    const QImage vectorImage = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(vectorImage.size(), w.scene().sheetRect().size().toSize());

    w.view().setZoom(250);
    w.actions().copyBitmap->trigger();
    QCOMPARE(w.zoomBox().currentText(), QStringLiteral("100%"));
    data = QApplication::clipboard()->mimeData();
    QVERIFY(!data->hasFormat(QStringLiteral("image/svg+xml")));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), w.scene().sheetRect().size().toSize());
    // Cream paper and black ink.
    QCOMPARE(image.pixelColor(1, 1), QColor(0xFF, 0xFB, 0xF0));
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
      for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(ink);
  }

  // The SVG saved is the command line's for the same program; PNG and PDF
  // too are offered.
  void savesPictures()
  {
    WindowFixture f;
    f.c().examples[kExample11]->trigger();
    f.write("program.psc", Cp1253(f.code().text()));
    f.c().flowchart->trigger();
    FlowchartWindow& w = chartWindow(f);
    f.dialogs->fileNames = {f.path("chart.svg"), f.path("chart.png"), f.path("chart.pdf")};
    w.actions().saveSvg->trigger();
    w.actions().savePng2->trigger();
    w.actions().savePdf->trigger();
    QCOMPARE(f.read("chart.svg"), CommandLineSvg(f.path("program.psc")));
    QCOMPARE(QImage(f.path("chart.png")).size(), (w.scene().sheetRect().size() * 2).toSize());
    QVERIFY(f.read("chart.pdf").startsWith("%PDF"));
    QCOMPARE(f.dialogs->asked(QStringLiteral("save")).first(),
             QStringLiteral("Αποθήκευση διαγράμματος ροής|Διάγραμμα ροής.svg"));
    QCOMPARE(f.dialogs->unexpectedCalls, 0);
  }

  // One page, or the chart at its own size over as many pages as it needs.
  void printsOnePageOrMany()
  {
    WindowFixture f;
    f.c().examples[kExample11]->trigger();
    f.c().flowchart->trigger();
    FlowchartWindow& w = chartWindow(f);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.path("fit.pdf"));
    QCOMPARE(PrintChart(w.scene(), printer, PrintLayout::FitToPage), 1);
    printer.setOutputFileName(f.path("pages.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A6));
    const QRectF sheet = w.scene().sheetRect();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = printer.resolution() / 96.0;
    const int expected = int(std::ceil(sheet.width() * scale / page.width())) *
                         int(std::ceil(sheet.height() * scale / page.height()));
    QVERIFY(expected > 1);
    QCOMPARE(PrintChart(w.scene(), printer, PrintLayout::Pages), expected);
    QVERIFY(f.read("pages.pdf").startsWith("%PDF"));
  }

  // Step by step, the block of the line that runs next is marked; the mark
  // goes when the run ends.
  void runMarksTheLinesItPasses()
  {
    WindowFixture f;
    showChart(f, kLoops);
    FlowchartWindow& w = chartWindow(f);
    w.actions().normalSize->trigger();
    QList<int> passed;
    f.c().step->trigger();
    while (f.w().session().run.ExecActive) {
      const int line = f.code().activeLine() + 1;
      QCOMPARE(w.scene().markedLine(), line);
      if (line >= 5) {
        const int entry = flowchart::BlockPosOfCodeLine(w.scene().chart().blocks, line);
        QVERIFY(entry >= 0);
        QVERIFY(w.scene().itemOfEntry(entry)->marked());
      }
      if (passed.isEmpty() || passed.last() != line) passed << line;
      if (line == 7) {
        // Pointing on the way back to the editor leaves the run's marker.
        pointAt(w, entryOf(w, EntryKind::While, 9));
        QCOMPARE(f.code().hoverLine(), 8);
        pointAway(w);
        QCOMPARE(f.code().activeLine(), line - 1);
      }
      f.c().step->trigger();
    }
    QCOMPARE(w.scene().markedLine(), 0);
    QVERIFY(passed.contains(7) && passed.contains(10) && passed.contains(14));
  }

  // Checking and charting stay off for the whole run, whatever changes the
  // program's text meanwhile.
  void chartStaysOffDuringARun()
  {
    WindowFixture f;
    f.code().setEditorText(kLoops);
    QVERIFY(f.c().flowchart->isEnabled());
    f.c().step->trigger();
    QVERIFY(f.w().session().run.ExecActive);
    f.w().replaceEditorLine(4, QStringLiteral("    σ <-- 0"));
    QVERIFY(!f.c().flowchart->isEnabled());
    QVERIFY(!f.c().check->isEnabled());
    QTest::keyClick(&f.code(), Qt::Key_F5);
    QVERIFY(!chartWindow(f).isVisible());
    f.c().stop->trigger();
    QVERIFY(f.c().flowchart->isEnabled());
    QVERIFY(f.c().check->isEnabled());
  }
};

QTEST_MAIN(FlowchartWindowTest)
#include "flowchart_window_test.moc"
