/*
 * Wraps QScintilla so that text arriving by typing, input method, paste, drop, setEditorText or
 * replaceLine passes through NormaliseInput. Marks for errors, breakpoints and the executed line
 * are kept as Scintilla markers and indicators whose numbers are fixed once in the constructor.
 * Gutter clicks, context menus, dropped files and user input become signals for the window rather
 * than being acted on here. Error marks hide the caret line's highlight until clearErrorLineMarks,
 * and setRunning keeps it hidden while error marks remain.
 */
#include "ide/editor/code_editor.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "ide/editor/editor_text.h"
#include "ide/widgets/code_font.h"

namespace kyps::ide {
namespace {

// Margin numbers passed to QScintilla: margin 0 holds the line numbers, margin 1 the marker
// symbols.
constexpr int kNumberMargin = 0;
constexpr int kMarkerMargin = 1;

// Paths of the local files among a drag's URLs. Null data, no URLs or only remote URLs give an
// empty list, which lets the drag fall through to the base class.
QStringList localFiles(const QMimeData* data)
{
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

// Keys that would change the text: characters and the editing keys.
bool editsText(const QKeyEvent* e)
{
  switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      break;
  }
  const QString typed = e->text();
  // Only the first character is tested. Ctrl combinations are left out so that shortcuts do not
  // count as edits.
  return !typed.isEmpty() && typed.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
}

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent)
{
  // Unix line ends match the "\n"-only text that setEditorText produces, and pasted text has its
  // line ends converted to the same.
  setUtf8(true);
  setEolMode(EolUnix);
  setTabWidth(2);
  setIndentationsUseTabs(false);
  setTabIndents(true);
  setWrapMode(WrapNone);
  setEdgeMode(EdgeNone);
  setCaretLineVisible(true);
  setCaretLineBackgroundColor(QColor(0xDD, 0xE8, 0xF6));
  setSelectionBackgroundColor(QColor(0x00, 0x00, 0x80));
  setSelectionForegroundColor(QColor(0xFF, 0xFF, 0x00));
  // Virtual space lets the caret and rectangular selections go past a line's end.
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
  setAcceptDrops(true);

  applyFont();
  setMarginType(kNumberMargin, NumberMargin);
  setMarginLineNumbers(kNumberMargin, true);
  setMarginType(kMarkerMargin, SymbolMargin);
  setMarginWidth(kMarkerMargin, 14);

  // markerDefine returns the marker number used in every later add, delete and search. Each mark
  // pairs a gutter symbol with a Background marker that tints the whole line.
  m_errorMarker = markerDefine(RightTriangle);
  setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), m_errorMarker);
  setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), m_errorMarker);
  m_errorLineMarker = markerDefine(Background);
  setMarkerBackgroundColor(QColor(0xFF, 0xD9, 0xD9), m_errorLineMarker);
  m_breakMarker = markerDefine(Circle);
  setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), m_breakMarker);
  setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), m_breakMarker);
  m_breakLineMarker = markerDefine(Background);
  setMarkerBackgroundColor(QColor(0xFF, 0xFF, 0x80), m_breakLineMarker);
  // Defined last, so that they are drawn over a breakpoint's dot and yellow.
  m_activeMarker = markerDefine(RightArrow);
  setMarkerBackgroundColor(QColor(0x20, 0xA0, 0x30), m_activeMarker);
  setMarkerForegroundColor(QColor(0x10, 0x50, 0x18), m_activeMarker);
  m_activeLineMarker = markerDefine(Background);
  setMarkerBackgroundColor(QColor(0xB8, 0xE0, 0xB8), m_activeLineMarker);
  // Only the three symbol markers are drawn in the symbol margin, and none in the number margin.
  // The Background markers show as line tint instead.
  setMarginMarkerMask(kMarkerMargin, (1 << m_errorMarker) | (1 << m_activeMarker) | (1 << m_breakMarker));
  setMarginMarkerMask(kNumberMargin, 0);
  setMarginSensitivity(kNumberMargin, true);
  setMarginSensitivity(kMarkerMargin, true);
  connect(this, &QsciScintilla::marginClicked, this,
          [this](int, int line, Qt::KeyboardModifiers) { emit gutterClicked(line); });
  connect(this, &QsciScintilla::marginRightClicked, this,
          [this](int, int line, Qt::KeyboardModifiers) { emit gutterMenuWanted(line, QCursor::pos()); });

  // Errors get a squiggle. Unrepresentable characters get a translucent box drawn under the text,
  // so the character stays readable.
  m_errorIndicator = indicatorDefine(SquigglePixmapIndicator);
  setIndicatorForegroundColor(QColor(0xE0, 0x00, 0x00), m_errorIndicator);
  m_unrepresentableIndicator = indicatorDefine(StraightBoxIndicator);
  setIndicatorForegroundColor(QColor(0xFF, 0x80, 0x00), m_unrepresentableIndicator);
  SendScintilla(SCI_INDICSETALPHA, m_unrepresentableIndicator, 110);
  SendScintilla(SCI_INDICSETUNDER, m_unrepresentableIndicator, 1);
}

void CodeEditor::applyFont()
{
  // The margins keep the normal size whatever the text size, and the number margin is sized for
  // five digits.
  setFont(CodeFont(m_pointSize));
  setColor(Qt::black);
  setPaper(Qt::white);
  setMarginsFont(CodeFont(kNormalPointSize));
  setMarginWidth(kNumberMargin, QStringLiteral("00000"));
}

void CodeEditor::setFontPointSize(int points)
{
  m_pointSize = points;
  // Keep the caret line in view: a size change reflows every line.
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  applyFont();
  ensureLineVisible(line);
}

void CodeEditor::setLineNumbersShown(bool shown)
{
  setMarginWidth(kNumberMargin, shown ? QStringLiteral("00000") : QString());
}

void CodeEditor::setCurrentLineColor(const QColor& color)
{
  setCaretLineBackgroundColor(color);
}

void CodeEditor::setGutterColors(const QColor& background, const QColor& text)
{
  setMarginsBackgroundColor(background);
  setMarginsForegroundColor(text);
}

// NormaliseInput turns tabs into two spaces but leaves "\r" alone, so line ends are unified
// afterwards. Emptying the undo buffer keeps undo from bringing back the previous document.
void CodeEditor::setEditorText(const QString& text)
{
  static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r"));
  QString normalised = NormaliseInput(text);
  normalised.replace(lineEnds, QStringLiteral("\n"));
  setText(normalised);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setCursorPosition(0, 0);
}

QStringList CodeEditor::editorLines() const
{
  static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
  // Splitting an empty text gives one empty string, so the list is never empty.
  return text().split(lineEnds);
}

bool CodeEditor::isBlank() const
{
  return IsBlank(text());
}

int CodeEditor::lineLengthWithoutEnd(int line) const
{
  const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
  // Scintilla positions count UTF-8 bytes; counting characters between them gives the column
  // length. For example, a line "αβγ" spans 6 bytes but returns 3.
  return static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, start, end));
}

void CodeEditor::replaceLine(int line, const QString& text)
{
  // Lines outside the document are ignored. The replacement is not grouped into an undo step here;
  // UndoStep can group several calls.
  if (line < 0 || line >= lines()) return;
  const QByteArray utf8 = NormaliseInput(text).toUtf8();
  const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
  // The target ends at the line-end position, so the line end itself survives the replacement.
  SendScintilla(SCI_SETTARGETRANGE, start, end);
  SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
}

// The caret stands on the error line; its highlight would hide the tint.
void CodeEditor::markErrorLine(int line)
{
  markerAdd(line, m_errorMarker);
  markerAdd(line, m_errorLineMarker);
  setCaretLineVisible(false);
}

void CodeEditor::underline(int line, int column, int length)
{
  if (line < 0 || line >= lines() || length <= 0) return;
  const int lineLength = lineLengthWithoutEnd(line);
  // The range is clipped to the line. With a 5-character line, column 3 and length 10 underline
  // columns 3 to 5, while column 7 gives an empty range and nothing is drawn.
  const int from = qBound(0, column, lineLength);
  const int to = qBound(from, column + length, lineLength);
  if (to > from) fillIndicatorRange(line, from, line, to, m_errorIndicator);
}

void CodeEditor::markUnrepresentable(int line, int column)
{
  if (line < 0 || line >= lines()) return;
  // One character from the given column is boxed, with the column taken as given.
  fillIndicatorRange(line, column, line, column + 1, m_unrepresentableIndicator);
}

void CodeEditor::clearErrorLineMarks()
{
  markerDeleteAll(m_errorMarker);
  markerDeleteAll(m_errorLineMarker);
  // The caret line's highlight returns here, because markErrorLine turned it off.
  setCaretLineVisible(true);
}

void CodeEditor::clearUnderlines()
{
  const int last = lines() - 1;
  // Clearing from the start to the last line's end removes every underline at once. The
  // unrepresentable boxes use another indicator and stay.
  clearIndicatorRange(0, 0, last, lineLengthWithoutEnd(last), m_errorIndicator);
}

bool CodeEditor::hasErrorMarks() const
{
  const unsigned mask = (1u << m_errorMarker) | (1u << m_errorLineMarker);
  // SCI_MARKERNEXT finds the first line from 0 that carries either marker, or -1 when none does.
  return SendScintilla(SCI_MARKERNEXT, 0L, static_cast<long>(mask)) >= 0;
}

void CodeEditor::setActiveLine(int line)
{
  // The old marks are removed first, so -1 or an out-of-range line just clears them.
  markerDeleteAll(m_activeMarker);
  markerDeleteAll(m_activeLineMarker);
  if (line < 0 || line >= lines()) return;
  markerAdd(line, m_activeMarker);
  markerAdd(line, m_activeLineMarker);
  // The caret moves to the line's start and the view scrolls to it.
  setCursorPosition(line, 0);
  ensureLineVisible(line);
}

int CodeEditor::activeLine() const
{
  // The first line carrying the arrow, or -1 when there is none.
  return static_cast<int>(SendScintilla(SCI_MARKERNEXT, 0L, static_cast<long>(1u << m_activeMarker)));
}

// The caret line's highlight would hide the active line's.
void CodeEditor::setRunning(bool running)
{
  setReadOnly(running);
  // Width 0 hides the caret. After a run, the caret line comes back only when no error is marked.
  setCaretWidth(running ? 0 : 1);
  setCaretLineVisible(!running && !hasErrorMarks());
}

void CodeEditor::setBreakpoints(const std::set<int>& lines)
{
  // The given set replaces all existing breakpoints.
  markerDeleteAll(m_breakMarker);
  markerDeleteAll(m_breakLineMarker);
  for (int line : lines) {
    markerAdd(line, m_breakMarker);
    markerAdd(line, m_breakLineMarker);
  }
}

std::set<int> CodeEditor::breakpoints() const
{
  std::set<int> found;
  // Walks the breakpoint dots line by line. The lines found follow the markers as they moved with
  // edits, so they can differ from those last set.
  for (int line = markerFindNext(0, 1u << m_breakMarker); line >= 0;
       line = markerFindNext(line + 1, 1u << m_breakMarker))
    found.insert(line);
  return found;
}

QByteArray CodeEditor::fromMimeData(const QMimeData* source, bool& rectangular) const
{
  const QByteArray raw = QsciScintilla::fromMimeData(source, rectangular);
  // Pasted and dropped text goes through the same normalisation as typed text; the rectangular
  // flag is passed through unchanged.
  return NormaliseInput(QString::fromUtf8(raw)).toUtf8();
}

// Scintilla makes all typing without a caret move one undo step, however
// long. A step ends where a word does: before a line end, and before a blank
// typed after something else.
void CodeEditor::endUndoStepBefore(const QKeyEvent* e)
{
  const bool lineEnd = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (!lineEnd && e->text() != QStringLiteral(" ")) return;
  const long caret = SendScintilla(SCI_GETCURRENTPOS);
  // At the document start, the preceding character is taken to be a line end.
  const long before = caret > 0 ? SendScintilla(SCI_GETCHARAT, caret - 1) : '\n';
  // For example, typing "ab c" ends a step before the space after "b", but a second space, or a
  // space at a line's start, continues the step; Return always ends one.
  if (!lineEnd && (before == ' ' || before == '\n')) return;
  // An empty begin/end pair is enough to start a new undo step with the next key.
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_ENDUNDOACTION);
}

void CodeEditor::keyPressEvent(QKeyEvent* e)
{
  // touched is emitted for every key, before the read-only test.
  emit touched();
  // The key still goes on to the base class, which leaves a read-only text unchanged.
  if (isReadOnly() && editsText(e)) emit editRefused();
  if (!isReadOnly()) endUndoStepBefore(e);
  const QString typed = e->text();
  // Tab is left to Scintilla, which indents with spaces. Other text whose normalised form differs
  // is inserted in that form over the selection, and the key is consumed.
  if (!typed.isEmpty() && typed != QStringLiteral("\t") && !isReadOnly()) {
    const QString normalised = NormaliseInput(typed);
    if (normalised != typed) {
      replaceSelectedText(normalised);
      e->accept();
      return;
    }
  }
  QsciScintilla::keyPressEvent(e);
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* e)
{
  const QString normalised = NormaliseInput(e->commitString());
  if (normalised == e->commitString()) {
    QsciScintilla::inputMethodEvent(e);
    return;
  }
  // A new event carries the normalised commit string together with the original pre-edit text,
  // attributes and replacement range.
  QInputMethodEvent replaced(e->preeditString(), e->attributes());
  replaced.setCommitString(normalised, e->replacementStart(), e->replacementLength());
  QsciScintilla::inputMethodEvent(&replaced);
}

void CodeEditor::mousePressEvent(QMouseEvent* e)
{
  emit touched();
  QsciScintilla::mousePressEvent(e);
}

void CodeEditor::mouseDoubleClickEvent(QMouseEvent* e)
{
  emit touched();
  QsciScintilla::mouseDoubleClickEvent(e);
}

// A right click in the gutter opens the gutter's own menu instead.
void CodeEditor::contextMenuEvent(QContextMenuEvent* e)
{
  // Accepted in every case, so the base class's own menu never opens.
  e->accept();
  // Only mouse-made menus over the gutter are dropped; a menu opened by the keyboard always emits.
  if (e->reason() == QContextMenuEvent::Mouse && e->pos().x() < gutterWidth()) return;
  emit popupMenuWanted(e->globalPos());
}

int CodeEditor::gutterWidth() const
{
  // The combined width of both margins at the editor's left edge.
  return marginWidth(kNumberMargin) + marginWidth(kMarkerMargin);
}

void CodeEditor::dragEnterEvent(QDragEnterEvent* e)
{
  // Local files make the editor a drop target. Any other drag, such as dragged text, gets the
  // editor's usual handling.
  if (!localFiles(e->mimeData()).isEmpty()) {
    e->acceptProposedAction();
    return;
  }
  QsciScintilla::dragEnterEvent(e);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent* e)
{
  if (!localFiles(e->mimeData()).isEmpty()) {
    e->acceptProposedAction();
    return;
  }
  QsciScintilla::dragMoveEvent(e);
}

// Files dropped on the editor go to the window's open logic, which may ask
// about unsaved work first; the editor never loads them by itself.
void CodeEditor::dropEvent(QDropEvent* e)
{
  const QStringList paths = localFiles(e->mimeData());
  if (!paths.isEmpty()) {
    e->acceptProposedAction();
    emit filesDropped(paths);
    return;
  }
  QsciScintilla::dropEvent(e);
}

}  // namespace kyps::ide
