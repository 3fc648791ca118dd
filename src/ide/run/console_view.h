#pragma once
// The console "Screen" of the page "Οθόνη": it shows the text the run wrote
// (Session::console) and, while ΔΙΑΒΑΣΕ waits, takes the value the user types
// after the prompt on the last line.
//
// The engine's text is the truth. The widget holds a copy of it followed, while
// input is awaited, by what the user typed; nothing the user does changes the
// copy or moves the engine's input point (OutputLine, OutputColumn). The widget
// is never editable through QPlainTextEdit itself: every change of the typed
// text is made here, within the input line, so that no key, paste, drop or
// drag can touch the output.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <optional>

#include "core/session.h"

namespace kyps::ide {

class ConsoleGutter;

class ConsoleView : public QPlainTextEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ConsoleView)

 public:
  static constexpr int kSyncDelayMs = 16;  // at most one refresh per screen frame
  static constexpr int kBlinkMs = 520;     // BlinkTimer
  // While the run goes on, the document holds this many of the latest
  // lines at most: a loop that writes may write tens of thousands of lines
  // between two frames, more than the view can lay out in one. Paused,
  // stepping, at a breakpoint, waiting for input or done, it holds all the
  // lines the engine keeps.
  static constexpr int kLiveLines = 1000;

  explicit ConsoleView(Session& session, QWidget* parent = nullptr);

  // ΔΙΑΒΑΣΕ waits for typed input (set by setWaiting).
  bool isWaiting() const { return m_waiting; }
  // What the user has typed after the prompt so far (empty when not waiting).
  QString typedInput() const;
  // Whether the gutter shows marker 0 on a 0-based console line right now:
  // the lines input was given on, and the input line in the blink's on phase.
  bool markerShown(int line) const;

 public slots:
  // The engine's text changed: refresh at the next frame (many changes in
  // between make one refresh).
  void scheduleSync();
  // Refresh now.
  void syncNow();
  // ΔΙΑΒΑΣΕ began (true) or ended (false) waiting: the console shows the
  // engine's text, takes the focus and the caret goes to the prompt; the input
  // marker blinks while waiting.
  void setWaiting(bool waiting);
  // Enter, or the button "OK": the typed text goes to the engine.
  void confirmInput();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  friend class ConsoleGutter;

  // Document positions of the input line's typable part: from the prompt
  // column to the line's end. The line is first padded with blanks when it is
  // shorter than the prompt column. Empty when no input is awaited.
  struct InputRange {
    int start = 0;
    int end = 0;
  };
  std::optional<InputRange> inputRange();

  bool showEngineText();
  size_t documentStart() const;
  void dropLeadingText(size_t start);
  void placeMargins();
  void dropTypedInput();
  void followOutput();
  void placeCaretAtInput();
  void holdCaret();
  void toggleBlink();
  void refuseUnrepresentable(char32_t cp);

  // The editing of the typed text; each refuses what would reach the output.
  void typeText(const QString& text);
  void deleteInput(QTextCursor::MoveOperation move);
  void cutInput();
  void insertAt(int position, const QString& text);
  std::optional<QString> singleLine(const QMimeData* source) const;
  bool acceptsDropAt(const QPoint& point, const QMimeData* source);

  void updateGutterArea(const QRect& rect, int dy);
  void paintGutter(QPaintEvent* e);

  Session& m_session;
  ConsoleGutter* m_gutter = nullptr;
  QTimer m_syncTimer;
  QTimer m_blinkTimer;
  QLabel* m_cutNotice = nullptr;  // over the text once the engine let its oldest lines go
  Text m_shown;                   // the engine text the document starts with
  size_t m_shownFrom = 0;         // where m_shown starts in all the engine ever wrote
  int m_linesBefore = 0;          // the engine's lines kept above the document's first
  bool m_stale = false;           // the document no longer starts with m_shown
  bool m_syncing = false;
  bool m_waiting = false;
  bool m_blinkOn = false;
  bool m_mouseDown = false;
};

}  // namespace kyps::ide
