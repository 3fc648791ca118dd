// Draws the main window into a PNG, for looking at it without a desktop:
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] ide_screenshot OUT.png THEME [PROGRAM] [check|demo|run]
// (KYPS_GRAB, below, picks another window than the main one)
// THEME is 0..6 in the order of the appearance cycle; PROGRAM (UTF-8) is typed
// into the editor as it is. "run" runs it: KYPS_BREAKS="12,20" puts
// breakpoints on those lines (from 1), KYPS_INPUT="5;Νίκος" types the values
// into the console as ΔΙΑΒΑΣΕ asks for them; the picture is taken when the
// run stops or waits for a value that is not in the list; "replace" runs it
// and then opens the first example in its place.
// KYPS_SIZE="1600,900" sizes the window; KYPS_GRAB=open|save|question shows
// the program's own file dialog or question over it and takes that instead.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include "ide/editor/code_editor.h"
#include "ide/help/about_window.h"
#include "ide/help/appearance_window.h"
#include "ide/help/help_window.h"
#include "ide/help/minor_windows.h"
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
  // KYPS_GRAB=general|features|syntax: a page of the help window; about,
  // appearance: those windows.
  const QString grab = qEnvironmentVariable("KYPS_GRAB");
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
    const QString dialog = qEnvironmentVariable("KYPS_GRAB");
    if (dialog == QLatin1String("open") || dialog == QLatin1String("save")) {
      QFileDialog files(&window, QStringLiteral("Άνοιγμα προγράμματος"), QDir::homePath(),
                        QStringLiteral("Προγράμματα σε ΓΛΩΣΣΑ (*.psc)"));
      files.setOption(QFileDialog::DontUseNativeDialog);
      files.setAcceptMode(dialog == QLatin1String("open") ? QFileDialog::AcceptOpen
                                                          : QFileDialog::AcceptSave);
      files.setViewMode(QFileDialog::Detail);
      files.show();
      pumpWhile([&, clock = QElapsedTimer()]() mutable {
        if (!clock.isValid()) clock.start();
        return clock.elapsed() < 500;
      });
      return files.grab().save(args.at(1)) ? 0 : 1;
    }
    if (dialog == QLatin1String("question")) {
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
    return window.grab(part).save(args.at(1)) ? 0 : 1;
  }
