// kypselida-ide: the desktop program. `kypselida [FILE]` starts it too.
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "ide/help/about_window.h"
#include "ide/widgets/standard_texts.h"
#include "ide/window/main_window.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Κυψελίδα"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  kyps::ide::InstallGreekStandardTexts();
  const QStringList args = QApplication::arguments();
  // The about window is the start-up picture while the windows are made.
  auto* splash = new kyps::ide::AboutWindow;
  splash->present();
  QApplication::processEvents();
  kyps::ide::MainWindow window;
  splash->close();
  delete splash;
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/kypselida.svg")));
  window.showMaximized();
  const QString file = args.size() > 1 ? args.at(1) : QString();
  QTimer::singleShot(0, &window, [&window, file] { window.start(file); });
  return QApplication::exec();
}
