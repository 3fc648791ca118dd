#pragma once
// The web-page export and print commands of the main window.
#include <functional>
#include <memory>

class QWidget;

namespace kyps::ide {

struct Commands;
class CodeEditor;
class Dialogs;
class ExportWindow;
class PrintCommands;

class ExportCommands {
 public:
  // leaveFullScreen: the window's full-screen console view is left first.
  ExportCommands(QWidget* window, const Commands& commands, CodeEditor& program, Dialogs& dialogs,
                 std::function<void()> leaveFullScreen);
  ~ExportCommands();

  ExportWindow* exportWindow() const { return m_window; }
  PrintCommands& printing() { return *m_print; }

 private:
  ExportWindow* m_window = nullptr;
  std::unique_ptr<PrintCommands> m_print;
};

}  // namespace kyps::ide
