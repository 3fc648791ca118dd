// The console's input protocol: while ΔΙΑΒΑΣΕ waits, the user types on the
// input line at or after the prompt column; keys, pastes and drops that would
// change the output are refused, and the caret is held on the input line.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>

#include "ide/run/console_view.h"
#include "ide/editor/editor_text.h"
#include "interp/console.h"

namespace kyps::ide {
namespace {

bool isEnter(const QKeyEvent* e)
{
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A key that types its text. AltGr may come as Ctrl+Alt.
bool isTyping(const QKeyEvent* e)
{
  const Qt::KeyboardModifiers mods = e->modifiers();
  if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) return false;
  const QString text = e->text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The stretch of text a deleting key removes when nothing is selected.
std::optional<QTextCursor::MoveOperation> deletionOf(const QKeyEvent* e)
{
  if (e->matches(QKeySequence::DeleteStartOfWord)) return QTextCursor::PreviousWord;
  if (e->matches(QKeySequence::DeleteEndOfWord)) return QTextCursor::NextWord;
  if (e->matches(QKeySequence::DeleteEndOfLine)) return QTextCursor::EndOfBlock;
  if (e->key() == Qt::Key_Backspace) return QTextCursor::PreviousCharacter;
  if (e->key() == Qt::Key_Delete) return QTextCursor::NextCharacter;
  return std::nullopt;
}

bool isLineBreak(QChar c)
{
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

}  // namespace

void ConsoleView::keyPressEvent(QKeyEvent* e)
{
  if (isEnter(e)) {  // confirms; never a line break
    e->accept();
    confirmInput();
    return;
  }
  if (!m_waiting) return QPlainTextEdit::keyPressEvent(e);  // reading: moving, selecting, copying
  e->accept();
  if (e->matches(QKeySequence::Paste))
    insertFromMimeData(QApplication::clipboard()->mimeData());
  else if (e->matches(QKeySequence::Cut))
    cutInput();
  else if (const auto deletion = deletionOf(e))
    deleteInput(*deletion);
  else if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
    return;
  else if (isTyping(e))
    typeText(NormaliseInput(e->text()));
  else
    QPlainTextEdit::keyPressEvent(e);
}

void ConsoleView::inputMethodEvent(QInputMethodEvent* e)
{
  if (!m_waiting) return e->ignore();
  if (!e->commitString().isEmpty()) typeText(NormaliseInput(e->commitString()));
  e->accept();
}

// Typed text replaces what is selected of the typed text; a caret or a
// selection elsewhere (the user was reading or copying) sends it back to the
// end of the input line.
void ConsoleView::typeText(const QString& text)
{
  const auto input = inputRange();
  if (!input) return;
  QTextCursor c = textCursor();
  int from = c.selectionStart();
  int to = c.selectionEnd();
  if (to < input->start || from > input->end) from = to = input->end;
  c.setPosition(std::clamp(from, input->start, input->end));
  c.setPosition(std::clamp(to, input->start, input->end), QTextCursor::KeepAnchor);
  c.insertText(text);
  setTextCursor(c);
  ensureCursorVisible();
}

// Only the typed part of what the key would delete goes: Backspace at the
// prompt column deletes nothing.
void ConsoleView::deleteInput(QTextCursor::MoveOperation move)
{
  const auto input = inputRange();
  if (!input) return;
  QTextCursor c = textCursor();
  if (!c.hasSelection()) c.movePosition(move, QTextCursor::KeepAnchor);
  const int from = std::max(c.selectionStart(), input->start);
  const int to = std::min(c.selectionEnd(), input->end);
  if (from >= to) return;
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  setTextCursor(c);
}

void ConsoleView::cutInput()
{
  const auto input = inputRange();
  QTextCursor c = textCursor();
  if (!input || !c.hasSelection() || c.selectionStart() < input->start || c.selectionEnd() > input->end)
    return;
  copy();
  c.removeSelectedText();
  setTextCursor(c);
}

void ConsoleView::insertAt(int position, const QString& text)
{
  QTextCursor c = textCursor();
  c.setPosition(position);
  setTextCursor(c);
  typeText(text);
}

// Pasted or dropped text as one input line: its trailing line breaks go; text
// of several lines is refused.
std::optional<QString> ConsoleView::singleLine(const QMimeData* source) const
{
  if (!source || !source->hasText()) return std::nullopt;
  QString text = source->text();
  while (!text.isEmpty() && isLineBreak(text.back())) text.chop(1);
  if (std::any_of(text.begin(), text.end(), isLineBreak)) return std::nullopt;
  return NormaliseInput(text);
}

bool ConsoleView::canInsertFromMimeData(const QMimeData* source) const
{
  return m_waiting && singleLine(source).has_value();
}

void ConsoleView::insertFromMimeData(const QMimeData* source)
{
  if (!m_waiting) return;
  if (const auto text = singleLine(source)) typeText(*text);
}

// ---- dropping text on the input line --------------------------------------------

bool ConsoleView::acceptsDropAt(const QPoint& point, const QMimeData* source)
{
  if (!m_waiting || !singleLine(source)) return false;
  const QTextCursor at = cursorForPosition(point);
  return inputRange() && MayTypeAt(m_session, at.blockNumber(), at.positionInBlock());
}

void ConsoleView::dragEnterEvent(QDragEnterEvent* e)
{
  if (m_waiting && singleLine(e->mimeData()))
    e->acceptProposedAction();
  else
    e->ignore();
}

// A drop copies: text dragged from the output stays where it is.
void ConsoleView::dragMoveEvent(QDragMoveEvent* e)
{
  if (!acceptsDropAt(e->position().toPoint(), e->mimeData())) return e->ignore();
  e->setDropAction(Qt::CopyAction);
  e->accept();
}

void ConsoleView::dropEvent(QDropEvent* e)
{
  const QPoint point = e->position().toPoint();
  if (!acceptsDropAt(point, e->mimeData())) return e->ignore();
  insertAt(cursorForPosition(point).position(), *singleLine(e->mimeData()));
  e->setDropAction(Qt::CopyAction);
  e->accept();
}

// ---- the caret --------------------------------------------------------------------

void ConsoleView::mousePressEvent(QMouseEvent* e)
{
  m_mouseDown = e->button() == Qt::LeftButton;
  QPlainTextEdit::mousePressEvent(e);
}

void ConsoleView::mouseReleaseEvent(QMouseEvent* e)
{
  QPlainTextEdit::mouseReleaseEvent(e);
  m_mouseDown = false;
  holdCaret();
}

// While input is awaited a caret (not a selection, which the user may make
// anywhere to copy) stays on the input line at or after the prompt column: on
// the input line it goes to the prompt column, from another line to the end
// of the typed text. The input point itself never moves.
void ConsoleView::holdCaret()
{
  if (!m_waiting || m_syncing || m_mouseDown) return;
  QTextCursor c = textCursor();
  if (c.hasSelection()) return;
  if (MayTypeAt(m_session, c.blockNumber(), c.positionInBlock())) return;
  const auto input = inputRange();
  if (!input) return;
  c.setPosition(c.blockNumber() == m_session.console.OutputLine ? input->start : input->end);
  m_syncing = true;
  setTextCursor(c);
  m_syncing = false;
}

}  // namespace kyps::ide
