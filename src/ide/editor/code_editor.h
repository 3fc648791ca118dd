#pragma once
// The program editor and the data editor: a QScintilla editor that keeps text
// the way the engine can hold it (no tabs, no arrow, tonos forms), owns the
// error marks and underlines, and hands dropped files and the user's first
// touch after an error to the window.
#include <Qsci/qsciscintilla.h>

#include <set>

namespace kyps::ide {

class CodeEditor : public QsciScintilla {
  Q_OBJECT

 public:
  static constexpr int kNormalPointSize = 10;

  explicit CodeEditor(QWidget* parent = nullptr);

  // Replaces the whole text (normalised); the caret goes to the start and
  // the undo history begins anew.
  void setEditorText(const QString& text);
  // The lines without their line ends; an editor always has at least one.
  QStringList editorLines() const;
  bool isBlank() const;

  // 0-based line; the text replaces the line's content, not its line end.
  void replaceLine(int line, const QString& text);

  // Error marks: a mark in the gutter and a tinted line, and an underline of
  // length characters from the 0-based column.
  void markErrorLine(int line);
  void underline(int line, int column, int length);
  void clearErrorLineMarks();
  void clearUnderlines();
  // Characters the code page cannot hold, boxed so that the user finds them.
  void markUnrepresentable(int line, int column);

  // The line being executed (0-based), -1 for none: an arrow in the gutter
  // and a tinted line.
  void setActiveLine(int line);
  int activeLine() const;

  // While a program runs the text cannot change and the caret is hidden.
  void setRunning(bool running);

  // Breakpoints: a red dot in the gutter and a yellow line. The marks move
  // with the text as lines are inserted and deleted above them.
  void setBreakpoints(const std::set<int>& lines);
  std::set<int> breakpoints() const;

  int fontPointSize() const { return m_pointSize; }
  void setFontPointSize(int points);
  void setLineNumbersShown(bool shown);
  void setCurrentLineColor(const QColor& color);
  void setGutterColors(const QColor& background, const QColor& text);

  bool hasErrorMarks() const;

 signals:
  void filesDropped(const QStringList& paths);
  // A key press, click or double click of the user.
  void touched();
  void popupMenuWanted(const QPoint& globalPos);
  // A click and a right click in the gutter, on a 0-based line.
  void gutterClicked(int line);
  void gutterMenuWanted(int line, const QPoint& globalPos);
  // A key that would change the text was pressed while the editor is read-only.
  void editRefused();

 protected:
  QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void endUndoStepBefore(const QKeyEvent* e);
  void applyFont();
  int lineLengthWithoutEnd(int line) const;
  int gutterWidth() const;

  int m_pointSize = kNormalPointSize;
  int m_errorMarker = -1;
  int m_activeMarker = -1;
  int m_activeLineMarker = -1;
  int m_breakMarker = -1;
  int m_breakLineMarker = -1;
  int m_errorLineMarker = -1;
  int m_errorIndicator = -1;
  int m_unrepresentableIndicator = -1;
};

// Makes the edits done in its lifetime one undo step (a command that changes
// many places: re-indentation, replace all).
class UndoStep {
 public:
  explicit UndoStep(QsciScintilla& editor) : m_editor(editor) { m_editor.beginUndoAction(); }
  ~UndoStep() { m_editor.endUndoAction(); }
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  QsciScintilla& m_editor;
};

}  // namespace kyps::ide
