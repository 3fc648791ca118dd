// Times the flowchart window on a program of many procedures:
//   QT_QPA_PLATFORM=offscreen ide_chart_bench [PROCEDURES]
// prints the seconds from F5 to the chart on the screen, and the mean and
// worst milliseconds of a frame while the view pans over it.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>

#include "ide/editor/code_editor.h"
#include "ide/flowchart/chart_scene.h"
#include "ide/flowchart/chart_view.h"
#include "ide/flowchart/flowchart_window.h"
#include "ide/window/main_window.h"
#include "scripted_dialogs.h"

namespace {

// A main program that calls every procedure, and procedures of ten lines
// with a loop and a branch each.
QString Program(int procedures)
{
  QString text = QStringLiteral("ΠΡΟΓΡΑΜΜΑ Πολλές\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 0\n");
  for (int p = 1; p <= procedures; ++p) text += QStringLiteral("  ΚΑΛΕΣΕ Δ%1(α)\n").arg(p);
  text += QStringLiteral("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n");
  for (int p = 1; p <= procedures; ++p)
    text += QStringLiteral(
                "ΔΙΑΔΙΚΑΣΙΑ Δ%1(χ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ %1\n"
                "    ΑΝ χ > ι ΤΟΤΕ\n      χ <-- χ - ι\n    ΤΕΛΟΣ_ΑΝ\n"
                "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n")
                .arg(p);
  return text;
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  const int procedures = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
  auto dialogs = std::make_unique<kyps::ide::test::ScriptedDialogs>();
  dialogs->alwaysNo = true;
  kyps::ide::MainWindow window(std::move(dialogs));
  window.resize(1280, 800);
  window.show();
  window.start();
  const QString program = Program(procedures);
  window.programEditor()->setEditorText(program);
  QApplication::processEvents();

  QElapsedTimer clock;
  clock.start();
  window.commands().flowchart->trigger();
  kyps::ide::FlowchartWindow* chart = window.flowchartWindow();
  chart->view().viewport()->grab();
  const double open = clock.nsecsElapsed() / 1e9;
  if (!chart->isVisible()) return 1;

  // The whole chart in view: every item is drawn.
  const int fitted = chart->view().zoom();
  clock.restart();
  for (int i = 0; i < 10; ++i) chart->view().viewport()->grab();
  const double whole = clock.nsecsElapsed() / 1e7;

  chart->view().setZoom(100);
  QScrollBar* across = chart->view().horizontalScrollBar();
  QScrollBar* down = chart->view().verticalScrollBar();
  double total = 0, worst = 0;
  int frames = 0;
  for (int step = 0; step < 200; ++step) {
    across->setValue(across->maximum() * step / 200);
    down->setValue(down->maximum() * ((step * 7) % 200) / 200);
    clock.restart();
    chart->view().viewport()->grab();  // one frame, painted as the screen would
    const double ms = clock.nsecsElapsed() / 1e6;
    total += ms;
    worst = std::max(worst, ms);
    ++frames;
  }
  std::printf(
      "chart of %d procedures (%lld lines, %d blocks): opened in %.2f s; a frame of the whole chart "
      "(at %d%%): %.1f ms; panning at 100%%: %.1f ms a frame on average, %.1f ms at worst\n",
      procedures, static_cast<long long>(program.count(QLatin1Char('\n'))), chart->scene().blockItemCount(),
      open, fitted, whole, total / frames, worst);
  return 0;
}
