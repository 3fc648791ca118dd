#pragma once
// The window "Διάγραμμα ροής": the chart of the last flowchart command, with
// zoom, fitting, locking, selection, in-place editing, copying, saving and
// printing; pointing at a block tells which program line it stands for.
#include <QMainWindow>
#include <memory>

#include "core/session.h"
#include "flowchart/flowchart.h"
#include "ide/flowchart/chart_pictures.h"

class QComboBox;
class QLabel;

namespace kyps::ide {

class ChartScene;
class ChartView;
class Dialogs;

struct FlowchartActions {
  QAction* copyVector = nullptr;  // AdvGlowButton4
  QAction* copyBitmap = nullptr;  // AdvGlowButton3
  QAction* lock = nullptr;        // AdvGlowButton7
  QAction* selectAll = nullptr;   // AdvGlowButton6
  QAction* normalSize = nullptr;  // AdvGlowButton8
  QAction* zoomOut = nullptr;     // AdvGlowButton2
  QAction* zoomIn = nullptr;      // AdvGlowButton1
  QAction* fitChart = nullptr;    // AdvGlowButton12
  QAction* fitWidth = nullptr;    // AdvGlowButton11
  QAction* saveSvg = nullptr;
  QAction* savePng = nullptr;   // at 100 %
  QAction* savePng2 = nullptr;  // at 200 %
  QAction* savePng3 = nullptr;  // at 300 %
  QAction* savePdf = nullptr;
  QAction* printFitted = nullptr;
  QAction* printPages = nullptr;
};

class FlowchartWindow final : public QMainWindow {
  Q_OBJECT

 public:
  FlowchartWindow(Dialogs& dialogs, QWidget* mainWindow);
  ~FlowchartWindow() override;

  // The metrics that the chart shown must have been built with.
  const flowchart::TextMetrics& metrics() const;

  // A new chart: shown, locked and fitted to the width. `picture` is the same
  // chart built with the engine's own measures, for the SVG that the window
  // saves and copies; `lines` the program's lines when it was built.
  void showChart(flowchart::Flowchart chart, flowchart::Flowchart picture, Lines lines);
  // A file name (without folder) from which saved pictures take their names.
  void setPictureName(const QString& baseName) { m_pictureName = baseName; }

  // The block of a running program's line is marked; 0 marks none.
  void showRunLine(int line);

  const FlowchartActions& actions() const { return m_actions; }
  ChartScene& scene() const { return *m_scene; }
  ChartView& view() const { return *m_view; }
  QComboBox& zoomBox() const { return *m_zoomBox; }
  // The status panels' texts: 1 the line, 2 the line's text.
  QString statusText(int panel) const;
  bool statusIconShown() const;
  int lineTextPanelWidth() const;
  QByteArray svg() const;  // the chart as the command line draws it, with the edits made here

  void fitChart();
  void fitWidth();
  void setLocked(bool locked);
  void copyPicture(bool vector);
  bool saveTo(const QString& path, double scale = 1.0);
  void printChart(PrintLayout layout);

 signals:
  void lineEntered(int line);  // a block of this program line is pointed at
  void lineLeft();
  void hidden();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void createActions();
  void createToolBar();
  void createStatusBar();
  void enterEntry(int entry);
  void leaveBlock();
  void showZoom(int percent);
  void applyZoomBox();
  void saveAs(const QString& suffix, double scale);

  Dialogs& m_dialogs;
  ChartScene* m_scene = nullptr;
  ChartView* m_view = nullptr;
  QComboBox* m_zoomBox = nullptr;
  QLabel* m_statusIcon = nullptr;
  QLabel* m_statusLine = nullptr;
  QLabel* m_statusText = nullptr;
  FlowchartActions m_actions;
  flowchart::Flowchart m_picture;
  Lines m_lines;
  QString m_pictureName;
};

}  // namespace kyps::ide
