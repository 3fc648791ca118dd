// Draws the main window into a PNG, for looking at it without a desktop:
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] ide_screenshot OUT.png THEME [PROGRAM] [check|demo|run]
// THEME is 0..6 in the order of the appearance cycle; PROGRAM (UTF-8) is typed
// into the editor as it is. "run" runs it: KYPS_BREAKS="12,20" puts
// breakpoints on those lines (from 1), KYPS_INPUT="5;Νίκος" types the values
// into the console as ΔΙΑΒΑΣΕ asks for them; the picture is taken when the
// run stops or waits for a value that is not in the list. KYPS_WATCH="Χ;Χ+1"
// adds watch expressions, computed automatically through the run.
// KYPS_GRAB=review takes the execution review's window instead;
// KYPS_GRAB="array:Π,5,5" an array viewer opened on that array.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QTimer>

#include "report/markup.h"
#include "report/reporter.h"
#include "ide/inspect/array_viewer_window.h"
#include "ide/inspect/review_window.h"
#include "ide/inspect/watch_panel.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include "ide/window/caption_tool_bar.h"
#include "ide/editor/code_editor.h"
#include "ide/run/console_view.h"
#include "ide/run/run_controller.h"
#include "ide/window/help_window.h"
#include "ide/window/main_window.h"
#include "ide/window/message_pane.h"
#include "scripted_dialogs.h"

namespace {

void pumpWhile(const std::function<bool()>& busy)
{
  QElapsedTimer clock;
  clock.start();
  while (busy() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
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
  window.commands().run->trigger();
  for (;;) {
    pumpWhile([&] { return window.runController().timerActive(); });
    if (!s.console.WaitingForInput || inputs.isEmpty()) break;
    typeInto(window.console(), inputs.takeFirst());
  }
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
  const QStringList watches = qEnvironmentVariable("KYPS_WATCH").split(u';', Qt::SkipEmptyParts);
  for (const QString& w : watches) window.watches()->addExpression(w);
  if (!watches.isEmpty()) window.watches()->automatic()->setChecked(true);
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
  // KYPS_CROP="x,y,w,h" keeps a part of the picture, in window coordinates.
  QRect part = window.rect();
  const QStringList crop = qEnvironmentVariable("KYPS_CROP").split(QLatin1Char(','));
  if (crop.size() == 4) part = QRect(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
  return window.grab(part).save(args.at(1)) ? 0 : 1;
}
