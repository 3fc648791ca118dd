// Draws the main window into a PNG, for looking at it without a desktop:
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] ide_screenshot OUT.png THEME [PROGRAM] [check|demo|run]
// THEME is 0..6 in the order of the appearance cycle; PROGRAM (UTF-8) is typed
// into the editor as it is. "run" runs it: KYPS_BREAKS="12,20" puts
// breakpoints on those lines (from 1), KYPS_INPUT="5;Νίκος" types the values
// into the console as ΔΙΑΒΑΣΕ asks for them; the picture is taken when the
// run stops or waits for a value that is not in the list. KYPS_RUN_SECONDS
// bounds the run (10 s), after which it is stopped; KYPS_REPORT=1 prints the
// run's time, the longest the event loop waited and the process's memory.
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QTimer>

#include "ide/editor/code_editor.h"
#include "ide/run/console_view.h"
#include "ide/run/run_controller.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/help_window.h"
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
  if (s.run.ExecActive) window.commands().stop->trigger();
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

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) return 2;
  auto dialogs = std::make_unique<kyps::ide::test::ScriptedDialogs>();
  dialogs->alwaysNo = true;
  kyps::ide::MainWindow window(std::move(dialogs));
  window.resize(1280, 800);
  window.show();
  window.start();
  if (args.size() > 3) {
    QFile program(args.at(3));
    if (!program.open(QIODevice::ReadOnly)) return 2;
    window.programEditor()->setEditorText(QString::fromUtf8(program.readAll()));
  }
  window.setTheme(static_cast<kyps::ide::Theme>(args.at(2).toInt()));
  if (args.size() > 4 && args.at(4) == QLatin1String("check")) window.checkProgram();
  if (args.size() > 4 && args.at(4) == QLatin1String("run")) runProgram(window);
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
  QApplication::processEvents();
  // KYPS_VIEW=full: the full-screen console; side: the run bar on the left dock.
  const QString view = qEnvironmentVariable("KYPS_VIEW");
  if (view == QLatin1String("full")) window.setFullScreenConsole(true);
  if (view == QLatin1String("side")) window.addToolBar(Qt::LeftToolBarArea, window.toolBars().first());
  QApplication::processEvents();
  // KYPS_GRAB=help: the help window with the offered topic instead.
  if (qEnvironmentVariable("KYPS_GRAB") == QLatin1String("help")) {
    window.messagePane()->topicButton()->click();
    QApplication::processEvents();
    return window.helpWindow()->grab().save(args.at(1)) ? 0 : 1;
  }
  // KYPS_CROP="x,y,w,h" keeps a part of the picture, in window coordinates.
  QRect part = window.rect();
  const QStringList crop = qEnvironmentVariable("KYPS_CROP").split(QLatin1Char(','));
  if (crop.size() == 4) part = QRect(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
  return window.grab(part).save(args.at(1)) ? 0 : 1;
}
