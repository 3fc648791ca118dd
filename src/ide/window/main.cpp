// kypselida-ide: the desktop program. `kypselida [FILE]` starts it too.
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "ide/widgets/standard_texts.h"
#include "ide/window/main_window.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Κυψελίδα"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  kyps::ide::InstallGreekStandardTexts();
  const QStringList args = QApplication::arguments();
  kyps::ide::MainWindow window;
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/run.svg")));
  window.showMaximized();
  const QString file = args.size() > 1 ? args.at(1) : QString();
  QTimer::singleShot(0, &window, [&window, file] { window.start(file); });
  return QApplication::exec();
}
