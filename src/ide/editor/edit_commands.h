#pragma once
// The clipboard and edit commands act on whichever text area has the keyboard
// focus, tried in a fixed order per command; with none of them focused they
// do nothing.
#include <QPointer>

class QPlainTextEdit;
class QWidget;

namespace kyps::ide {

class CodeEditor;

class EditCommands {
 public:
  EditCommands(CodeEditor* program, QPlainTextEdit* console, CodeEditor* data)
      : m_program(program), m_console(console), m_data(data)
  {
  }

  void copy();       // program editor, console, data editor
  void cut();        // program editor, data editor
  void paste();      // program editor, console, data editor
  void selectAll();  // program editor, data editor, console
  void undo();       // program editor, data editor
  void redo();

  // The editor whose pop-up menu is open, or the focused one.
  CodeEditor* focusedEditor() const;

 private:
  static bool hasFocus(const QWidget* area);

  QPointer<CodeEditor> m_program;
  QPointer<QPlainTextEdit> m_console;
  QPointer<CodeEditor> m_data;
};

}  // namespace kyps::ide
