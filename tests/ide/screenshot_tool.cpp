// Draws the main window into a PNG, for looking at it without a desktop:
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] ide_screenshot OUT.png THEME [PROGRAM]
//   [check|demo|run|chart]
// (KYPS_GRAB, below, picks another window than the main one)
// THEME is 0..6 in the order of the appearance cycle; PROGRAM (UTF-8) is typed
// into the editor as it is. "run" runs it: KYPS_BREAKS="12,20" puts
// breakpoints on those lines (from 1), KYPS_INPUT="5;Νίκος" types the values
// into the console as ΔΙΑΒΑΣΕ asks for them; the picture is taken when the
// run stops or waits for a value that is not in the list; "replace" runs it
// and then opens the first example in its place.
// KYPS_SIZE="1600,900" sizes the window; KYPS_GRAB=open|save|question shows
// the program's own file dialog or question over it and takes that instead.
// KYPS_SHOW=aids folds the line KYPS_FOLD (from 1) and opens the completion
// list at KYPS_CARET="line,column" (from 1 and 0); structures or statements
// show that template list; export grabs the export window's preview; pdf:PATH
// prints the program to that PDF file. "chart" takes the
// flowchart window instead (F5): KYPS_CHART_ZOOM=200 zooms it, and with an OUT
// ending in ".pdf" the chart is printed to one page of that PDF.
// KYPS_WATCH="Χ;Χ+1"
// adds watch expressions, computed automatically through the run.
// KYPS_GRAB=review takes the execution review's window instead;
// KYPS_GRAB="array:Π,5,5" an array viewer opened on that array.
// KYPS_RUN_SECONDS
// bounds the run (10 s), after which it is stopped; KYPS_REPORT=1 prints the
// run's time, the longest the event loop waited and the process's memory.
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>

#include "ide/editor/code_editor.h"
#include "ide/export/export_commands.h"
#include "ide/export/export_window.h"
#include "ide/export/printing.h"
#include "ide/flowchart/chart_pictures.h"
#include "ide/flowchart/chart_view.h"
#include "ide/flowchart/flowchart_window.h"
#include "ide/help/about_window.h"
#include "ide/help/appearance_window.h"
#include "ide/help/help_window.h"
#include "ide/help/minor_windows.h"
#include "ide/inspect/array_viewer_window.h"
#include "ide/inspect/review_window.h"
#include "ide/inspect/watch_panel.h"
#include "ide/run/console_view.h"
#include "ide/run/run_controller.h"
#include "ide/widgets/standard_texts.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/main_window.h"
#include "ide/window/message_pane.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "scripted_dialogs.h"

namespace {

void pumpWhile(const std::function<bool()>& busy, qint64 limitMs = 10000)
{
  QElapsedTimer clock;
  clock.start();
  while (busy() && clock.elapsed() < limitMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// "VmRSS" or "VmHWM" of this process, in KiB.
long memoryKiB(const char* field)
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(static_cast<int>(qstrlen(field)) + 1).trimmed().split(' ').first().toLong();
  return -1;
}

void typeInto(QWidget* widget, const QString& text)
{
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
}

void runProgram(kyps::ide::MainWindow& window)
{
  for (const QString& line : qEnvironmentVariable("KYPS_BREAKS").split(u',', Qt::SkipEmptyParts))
    emit window.programEditor()->gutterClicked(line.toInt() - 1);
  QStringList inputs = qEnvironmentVariable("KYPS_INPUT").split(u';', Qt::SkipEmptyParts);
  const kyps::Session& s = window.session();
  const qint64 limitMs = qEnvironmentVariableIntValue("KYPS_RUN_SECONDS") > 0
                             ? qEnvironmentVariableIntValue("KYPS_RUN_SECONDS") * qint64{1000}
                             : 10000;
  // The event loop's longest wait: a timer that asks for every 5 ms.
  QElapsedTimer sinceLast, clock;
  qint64 longestWait = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout,
                   [&] { longestWait = std::max(longestWait, sinceLast.restart()); });
  sinceLast.start();
  beat.start(5);
  clock.start();
  window.commands().run->trigger();
  for (;;) {
    pumpWhile([&] { return window.runController().timerActive(); }, limitMs);
    if (!s.console.WaitingForInput || inputs.isEmpty()) break;
    typeInto(window.console(), inputs.takeFirst());
  }
  const qint64 ranMs = clock.elapsed();
  const long runningKiB = memoryKiB("VmRSS");
  // Only a run still going at the limit is stopped: one paused at a breakpoint
  // or waiting for input is what the picture is for.
  if (window.runController().timerActive()) window.commands().stop->trigger();
  beat.stop();
  if (qEnvironmentVariableIntValue("KYPS_REPORT"))
    qInfo().noquote() << QStringLiteral(
                             "run %1 ms, longest wait of the event loop %2 ms, memory %3 KiB at the end of "
                             "the run, peak %4 KiB")
                             .arg(ranMs)
                             .arg(longestWait)
                             .arg(runningKiB)
                             .arg(memoryKiB("VmHWM"));
  QElapsedTimer frames;  // the views catch up once a frame
  frames.start();
  pumpWhile([&] { return frames.elapsed() < 100; });
}

int grabChart(kyps::ide::MainWindow& window, const QString& out)
{
  window.commands().flowchart->trigger();
  kyps::ide::FlowchartWindow* chart = window.flowchartWindow();
  if (!chart->isVisible()) return 1;
  if (out.endsWith(QLatin1String(".pdf"))) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    return kyps::ide::PrintChart(chart->scene(), printer, kyps::ide::PrintLayout::FitToPage) == 1 ? 0 : 1;
  }
  const int zoom = qEnvironmentVariableIntValue("KYPS_CHART_ZOOM");
  if (zoom > 0) chart->view().setZoom(zoom);
  QApplication::processEvents();
  return chart->grab().save(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  kyps::ide::InstallGreekStandardTexts();
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) return 2;
  auto dialogs = std::make_unique<kyps::ide::test::ScriptedDialogs>();
  dialogs->alwaysNo = true;
  kyps::ide::MainWindow window(std::move(dialogs));
  const QStringList size = qEnvironmentVariable("KYPS_SIZE").split(QLatin1Char(','));
  window.resize(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(1280, 800));
  window.show();
  window.start();
  if (args.size() > 3) {
    QFile program(args.at(3));
    if (!program.open(QIODevice::ReadOnly)) return 2;
    window.programEditor()->setEditorText(QString::fromUtf8(program.readAll()));
  }
  window.setTheme(static_cast<kyps::ide::Theme>(args.at(2).toInt()));
  if (args.size() > 4 && args.at(4) == QLatin1String("check")) window.checkProgram();
  const QStringList watches = qEnvironmentVariable("KYPS_WATCH").split(u';', Qt::SkipEmptyParts);
  for (const QString& w : watches) window.watches()->addExpression(w);
  if (!watches.isEmpty()) window.watches()->automatic()->setChecked(true);
  if (args.size() > 4 && args.at(4) == QLatin1String("run")) runProgram(window);
  if (args.size() > 4 && args.at(4) == QLatin1String("replace")) {
    runProgram(window);
    window.commands().examples[0]->trigger();
  }
  // "demo": an error of the kind the checker reports, on the line of the first
  // ΓΡΑΨΕ, with quoted names, a comparison table and a help topic.
  if (args.size() > 4 && args.at(4) == QLatin1String("demo")) {
    kyps::Session& s = window.session();
    window.checkProgram();
    int line = 1;
    for (; line <= static_cast<int>(s.code.size()); ++line)
      if (s.code[line - 1].find(CP("ΓΡΑΨΕ")) != std::string::npos) break;
    const int col = static_cast<int>(s.code[line - 1].find(CP("ΓΡΑΨΕ"))) + 7;
    kyps::RunCommand(s, [&] {
      kyps::ClearError(s);
      kyps::CreateError(s, line, col, 3,
                        CP("Ασυμβατότητα τύπων στην εντολή ") + kyps::KeywordName(CP("ΓΡΑΨΕ")) +
                            CP(" για το ") + kyps::CodeName(CP("α < β")) + ".",
                        kyps::CompareTable(CP("Αναμενόταν"), CP("ΑΚΕΡΑΙΑ"), CP("Βρέθηκε"), CP("ΧΑΡΑΚΤΗΡΕΣ")));
    });
  }
  if (args.size() > 4 && args.at(4) == QLatin1String("chart")) return grabChart(window, args.at(1));
  QApplication::processEvents();
  // KYPS_VIEW=full: the full-screen console; side: the run bar on the left dock.
  const QString view = qEnvironmentVariable("KYPS_VIEW");
  if (view == QLatin1String("full")) window.setFullScreenConsole(true);
  if (view == QLatin1String("side")) window.addToolBar(Qt::LeftToolBarArea, window.toolBars().first());
  QApplication::processEvents();
  // KYPS_GRAB=help: the help window with the offered topic instead;
  // KYPS_HELP_HEIGHT makes it taller, to show a long topic whole.
  if (qEnvironmentVariable("KYPS_GRAB") == QLatin1String("help")) {
    window.messagePane()->topicButton()->click();
    if (const int height = qEnvironmentVariableIntValue("KYPS_HELP_HEIGHT"); height > 0)
      window.helpWindow()->resize(window.helpWindow()->width(), height);
    QApplication::processEvents();
    return window.helpWindow()->grab().save(args.at(1)) ? 0 : 1;
  }
  const QString show = qEnvironmentVariable("KYPS_SHOW");
  kyps::ide::CodeEditor* code = window.programEditor();
  if (show == QLatin1String("aids")) {
    const int fold = qEnvironmentVariableIntValue("KYPS_FOLD");
    code->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    if (fold > 0) code->foldLine(fold - 1);
    const QStringList caret = qEnvironmentVariable("KYPS_CARET").split(QLatin1Char(','));
    if (caret.size() == 2) code->setCursorPosition(caret[0].toInt() - 1, caret[1].toInt());
    code->setFocus();
    code->showCompletion();
  }
  if (show == QLatin1String("structures") || show == QLatin1String("statements")) {
    auto* side = window.findChild<QTabWidget*>(QStringLiteral("RightPager"));
    auto* inner = window.findChild<QTabWidget*>(QStringLiteral("EisagogiInternPager"));
    side->setCurrentIndex(0);
    inner->setCurrentIndex(show == QLatin1String("structures") ? 0 : 1);
  }
  if (show == QLatin1String("export")) {
    window.commands().exportWeb->trigger();
    kyps::ide::ExportWindow* exported = window.exportCommands().exportWindow();
    exported->pager()->setCurrentIndex(qEnvironmentVariableIntValue("KYPS_EXPORT_PAGE"));
    QApplication::processEvents();
    return exported->grab().save(args.at(1)) ? 0 : 1;
  }
  if (show.startsWith(QLatin1String("pdf:"))) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(show.mid(4));
    window.exportCommands().printing().printTo(printer);
    return 0;
  }
  QApplication::processEvents();
  // KYPS_GRAB=general|features|syntax: a page of the help window; about,
  // appearance: those windows.
  const QString grab = qEnvironmentVariable("KYPS_GRAB");
  if (grab == QLatin1String("review")) {
    window.commands().review->trigger();
    window.review()->resize(900, 640);
    QApplication::processEvents();
    return window.review()->grab().save(args.at(1)) ? 0 : 1;
  }
  if (grab.startsWith(QLatin1String("array:"))) {
    const QStringList a = grab.mid(6).split(u',');
    if (a.size() != 3) return 2;
    kyps::ide::ArrayViewerWindow* viewer = window.arrayViewers().open();
    viewer->nameEdit()->setText(a[0]);
    viewer->rowsEdit()->setValue(a[1].toInt());
    viewer->columnsEdit()->setValue(a[2].toInt());
    QApplication::processEvents();
    return viewer->grab().save(args.at(1)) ? 0 : 1;
  }
  const QStringList pages = {QStringLiteral("general"), QStringLiteral("features"), QStringLiteral("syntax")};
  if (pages.contains(grab)) {
    window.helpWindow()->showHelpPage(static_cast<kyps::ide::HelpPage>(pages.indexOf(grab)));
    QApplication::processEvents();
    return window.helpWindow()->grab().save(args.at(1)) ? 0 : 1;
  }
  QWidget* small = nullptr;
  if (grab == QLatin1String("about")) small = window.minorWindows()->about();
  if (grab == QLatin1String("appearance")) small = window.minorWindows()->appearance();
  if (small) {
    small->show();
    QApplication::processEvents();
    return small->grab().save(args.at(1)) ? 0 : 1;
  }
  // open, save, question: the standard dialogs in Greek.
  if (grab == QLatin1String("open") || grab == QLatin1String("save")) {
    QFileDialog files(&window, QStringLiteral("Άνοιγμα προγράμματος"), QDir::homePath(),
                      QStringLiteral("Προγράμματα σε ΓΛΩΣΣΑ (*.psc)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(grab == QLatin1String("open") ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    files.setViewMode(QFileDialog::Detail);
    files.show();
    pumpWhile([&, clock = QElapsedTimer()]() mutable {
      if (!clock.isValid()) clock.start();
      return clock.elapsed() < 500;
    });
    return files.grab().save(args.at(1)) ? 0 : 1;
  }
  if (grab == QLatin1String("question")) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Έξοδος"),
                    QStringLiteral("Το πρόγραμμα δεν έχει αποθηκευθεί.\nΝα γίνει αποθήκευση τώρα;"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &window);
    box.setDetailedText(QStringLiteral("…"));
    box.show();
    QApplication::processEvents();
    return box.grab().save(args.at(1)) ? 0 : 1;
  }
  // KYPS_CROP="x,y,w,h" keeps a part of the picture, in window coordinates.
  QRect part = window.rect();
  const QStringList crop = qEnvironmentVariable("KYPS_CROP").split(QLatin1Char(','));
  if (crop.size() == 4) part = QRect(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
  // Pop-ups (the completion list) are windows of their own: drawn over the picture.
  QPixmap picture = window.grab();
  QPainter painter(&picture);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &window && top->isVisible() && window.geometry().intersects(top->geometry()))
      painter.drawPixmap(top->geometry().topLeft() - window.geometry().topLeft(), top->grab());
  painter.end();
  return picture.copy(part).save(args.at(1)) ? 0 : 1;
}
