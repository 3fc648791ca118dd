/*
 * Routes edit commands to whichever of three text areas has the focus. Each area is held through a
 * QPointer, so an area that has been deleted reads as null and is skipped.
 */
#include "ide/editor/edit_commands.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "ide/editor/code_editor.h"

namespace kyps::ide {

bool EditCommands::hasFocus(const QWidget* area)
{
  const QWidget* focus = QApplication::focusWidget();
  // True when the focus is on the area itself or on a widget inside it; a null area never has the
  // focus.
  return area && focus && (focus == area || area->isAncestorOf(focus));
}

CodeEditor* EditCommands::focusedEditor() const
{
  // The program editor is tried first. The console is never returned, because it is not a
  // CodeEditor.
  if (hasFocus(m_program)) return m_program;
  if (hasFocus(m_data)) return m_data;
  return nullptr;
}

void EditCommands::copy()
{
  if (hasFocus(m_program))
    m_program->copy();
  else if (hasFocus(m_console))
    m_console->copy();
  else if (hasFocus(m_data))
    m_data->copy();
}

void EditCommands::cut()
{
  if (CodeEditor* editor = focusedEditor()) editor->cut();
}

void EditCommands::paste()
{
  if (hasFocus(m_program))
    m_program->paste();
  else if (hasFocus(m_console))
    m_console->paste();
  else if (hasFocus(m_data))
    m_data->paste();
}

void EditCommands::selectAll()
{
  if (CodeEditor* editor = focusedEditor())
    editor->selectAll();
  else if (hasFocus(m_console))
    m_console->selectAll();
}

void EditCommands::undo()
{
  if (CodeEditor* editor = focusedEditor()) editor->undo();
}

void EditCommands::redo()
{
  if (CodeEditor* editor = focusedEditor()) editor->redo();
}

}  // namespace kyps::ide
