#pragma once
// The menu bar, the four tool bars and the pop-up menus, built from the commands.
class QMainWindow;
class QMenu;
class QMenuBar;
class QSlider;
class QWidget;

namespace kyps::ide {

struct Commands;
class CaptionToolBar;

void BuildMenuBar(QMenuBar* bar, const Commands& c);

struct ToolBars {
  CaptionToolBar* run;
  CaptionToolBar* program;
  CaptionToolBar* edit;
  CaptionToolBar* tools;
  QSlider* speed;
};
ToolBars BuildToolBars(QMainWindow* window, const Commands& c);

QMenu* BuildCodePopup(QWidget* parent, const Commands& c);
QMenu* BuildDataPopup(QWidget* parent, const Commands& c);
QMenu* BuildConsolePopup(QWidget* parent, const Commands& c);
QMenu* BuildGutterPopup(QWidget* parent, const Commands& c);
QMenu* BuildToolBarPopup(QWidget* parent, const Commands& c);

}  // namespace kyps::ide
