#pragma once
// The small windows of the main window and their commands: help (F1, its tool
// button), appearance, about, the hidden diagnostic page, and the options
// menus of the tool bars.
#include <QList>
#include <QObject>

#include "ide/window/themes.h"

namespace kyps::ide {

class AboutWindow;
class AppearanceWindow;
class DebugPage;
class HelpWindow;
class MainWindow;
class ToolBarOptions;

class MinorWindows : public QObject {
  Q_OBJECT

 public:
  MinorWindows(MainWindow& window, HelpWindow& help);

  AppearanceWindow* appearance() const { return m_appearance; }
  AboutWindow* about() const { return m_about; }
  DebugPage* debugPage() const { return m_debug; }
  const QList<ToolBarOptions*>& toolBarOptions() const { return m_barOptions; }

 private:
  void addDebugPage();
  void chooseTheme(Theme theme);

  MainWindow& m_window;
  HelpWindow& m_help;
  AppearanceWindow* m_appearance;
  AboutWindow* m_about;
  DebugPage* m_debug;
  QList<ToolBarOptions*> m_barOptions;
};

}  // namespace kyps::ide
