#include "ide/run/console_view.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"
#include "ide/run/console_gutter.h"
#include "ide/widgets/code_font.h"
#include "interp/input.h"

namespace kyps::ide {
namespace {

int textSize(const Text& text)
{
  return static_cast<int>(text.size());
}

// One engine byte is one character of the document and "\n" one block
// separator, so engine offsets are document positions.
QTextCursor rangeCursor(QTextDocument* document, int from, int to)
{
  QTextCursor c(document);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return c;
}

}  // namespace

ConsoleView::ConsoleView(Session& session, QWidget* parent) : QPlainTextEdit(parent), m_session(session)
{
  setObjectName(QStringLiteral("Screen"));
  setAccessibleName(QStringLiteral("Οθόνη"));
  setContextMenuPolicy(Qt::CustomContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  setTabChangesFocus(true);
  setReadOnly(true);
  // Selectable by mouse and keyboard, so that the caret shows and output can
  // be read and copied; typed input is put in by this class alone.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setFont(CodeFont(CodeEditor::kNormalPointSize));
  QPalette paper = palette();
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  setPalette(paper);

  m_gutter = new ConsoleGutter(*this);
  m_cutNotice = new QLabel(QStringLiteral("… (οι παλαιότερες γραμμές δεν κρατήθηκαν)"), this);
  m_cutNotice->setObjectName(QStringLiteral("ConsoleCutNotice"));
  m_cutNotice->setContentsMargins(4, 1, 4, 1);
  m_cutNotice->setAutoFillBackground(true);
  m_cutNotice->hide();
  placeMargins();
  connect(this, &QPlainTextEdit::updateRequest, this, &ConsoleView::updateGutterArea);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ConsoleView::holdCaret);
  // Any change below the typed text that is not a refresh (the window's own
  // clear(), a drag that took text away) makes the next refresh a whole one.
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int) {
    if (!m_syncing && position < textSize(m_shown)) m_stale = true;
  });

  m_syncTimer.setSingleShot(true);
  m_syncTimer.setInterval(kSyncDelayMs);
  connect(&m_syncTimer, &QTimer::timeout, this, &ConsoleView::syncNow);
  m_blinkTimer.setInterval(kBlinkMs);
  connect(&m_blinkTimer, &QTimer::timeout, this, &ConsoleView::toggleBlink);
}

// ---- the engine's text --------------------------------------------------------

void ConsoleView::scheduleSync()
{
  if (!m_syncTimer.isActive()) m_syncTimer.start();
}

void ConsoleView::syncNow()
{
  m_syncTimer.stop();
  if (showEngineText() && m_waiting) placeCaretAtInput();
  m_gutter->update();
}

// The document becomes the engine's text. The text typed after it stays
// while input is awaited and the engine's text is unchanged; otherwise it
// goes (accepted input is in the engine's text by now, refused input is gone).
// False when there was nothing to change.
// Where the document is to start, counted in all the engine ever wrote:
// where the engine's kept text starts, or while the run goes on, where its
// latest kLiveLines lines start once the document would hold more than
// twice as many (so that it mostly grows at its end between two such moves).
size_t ConsoleView::documentStart() const
{
  const ConsoleState& c = m_session.console;
  const RunFlags& run = m_session.run;
  // The run goes on while it wants ticks: not paused, stepping, stopped at a
  // breakpoint or waiting for input.
  const bool live = run.ExecActive && run.TimerOn && !m_waiting && !c.WaitingForInput;
  if (!live) return c.droppedBytes;
  // Back from the end, past the newlines that end the lines before the
  // latest kLiveLines lines, and before twice as many.
  size_t latest = 0, twice = 0;
  int newlines = 0;
  for (size_t at = c.text.size(); at > 0 && !twice; --at) {
    if (c.text[at - 1] != '\n') continue;
    ++newlines;
    if (newlines == kLiveLines + 1) latest = at;
    if (newlines == 2 * kLiveLines + 1) twice = at;
  }
  const size_t kept = c.droppedBytes;
  const bool stays = !m_stale && m_shownFrom >= kept + twice && m_shownFrom <= kept + latest;
  return stays ? m_shownFrom : kept + latest;
}

// Lines before `start` leave the start of the document (the engine let them
// go, or the run goes on beyond them); the notice above the text says that
// the engine let lines go.
void ConsoleView::dropLeadingText(size_t start)
{
  if (start != m_shownFrom) {
    const size_t gone = start - m_shownFrom;
    if (start < m_shownFrom || gone > m_shown.size() || m_stale) {
      m_stale = true;  // the text from `start` is shown again whole
    } else {
      m_syncing = true;
      rangeCursor(document(), 0, static_cast<int>(gone)).removeSelectedText();
      m_syncing = false;
      m_shown.erase(0, gone);
    }
    m_shownFrom = start;
  }
  const ConsoleState& c = m_session.console;
  const std::string_view above = std::string_view(c.text).substr(0, start - c.droppedBytes);
  m_linesBefore = static_cast<int>(std::count(above.begin(), above.end(), '\n'));
  if (m_cutNotice->isHidden() == (c.droppedBytes > 0)) {
    m_cutNotice->setVisible(c.droppedBytes > 0);
    placeMargins();
  }
}

bool ConsoleView::showEngineText()
{
  const size_t start = documentStart();
  dropLeadingText(start);
  const ConsoleState& c = m_session.console;
  const std::string_view engine = std::string_view(c.text).substr(start - c.droppedBytes);
  const bool extends = !m_stale && engine.size() >= m_shown.size() && engine.substr(0, m_shown.size()) == m_shown;
  const bool typedTail = document()->characterCount() - 1 > textSize(m_shown);
  if (extends && engine.size() == m_shown.size() && (m_waiting || !typedTail)) return false;
  m_syncing = true;
  if (extends) {
    QTextCursor tail = rangeCursor(document(), textSize(m_shown), document()->characterCount() - 1);
    tail.insertText(FromEngine(engine.substr(m_shown.size())));
    m_shown.append(engine.substr(m_shown.size()));
  } else {
    setPlainText(FromEngine(engine));
    m_shown = engine;
  }
  m_syncing = false;
  m_stale = false;
  followOutput();
  return true;
}

void ConsoleView::dropTypedInput()
{
  if (m_stale) {
    showEngineText();
    return;
  }
  const int end = document()->characterCount() - 1;
  if (end <= textSize(m_shown)) return;
  m_syncing = true;
  rangeCursor(document(), textSize(m_shown), end).removeSelectedText();
  m_syncing = false;
}

// After output the caret stands at the end and the end is in view, unless
// the user is selecting text to copy.
void ConsoleView::followOutput()
{
  if (textCursor().hasSelection()) return;
  m_syncing = true;
  moveCursor(QTextCursor::End);
  m_syncing = false;
  ensureCursorVisible();
}

// ---- waiting for input --------------------------------------------------------

void ConsoleView::setWaiting(bool waiting)
{
  m_waiting = waiting;
  setAttribute(Qt::WA_InputMethodEnabled, waiting);
  m_blinkOn = waiting;
  if (waiting)
    m_blinkTimer.start();
  else
    m_blinkTimer.stop();
  syncNow();
  if (!waiting) return;
  placeCaretAtInput();
  setFocus();
}

QString ConsoleView::typedInput() const
{
  const ConsoleState& c = m_session.console;
  if (!m_waiting) return {};
  const QTextBlock line = document()->findBlockByNumber(c.OutputLine);
  return line.isValid() ? line.text().mid(c.OutputColumn) : QString();
}

void ConsoleView::confirmInput()
{
  if (!m_waiting || !m_session.console.WaitingForInput) return;
  const DecodeResult converted = ToEngine(typedInput());
  if (converted.problems.empty()) {
    if (!ConfirmInput(m_session, converted.text)) dropTypedInput();
    syncNow();
  } else {
    refuseUnrepresentable(converted.problems.front().codePoint);
  }
  // The button "OK" took the focus; the user types again here.
  if (m_waiting) setFocus();
}

// The engine cannot hold the character: the typed text stays for the user
// to correct.
void ConsoleView::refuseUnrepresentable(char32_t cp)
{
  const QString text =
      UnrepresentableText(cp) + QStringLiteral("\n\nΣβήστε τον και γράψτε τον ξανά από το πληκτρολόγιο.");
  m_session.ui->balloonShown(BalloonPlace::Console, ToEngine(UnrepresentableTitle()).text,
                             ToEngine(text).text, 14);
}

// The caret goes to the end of the typed text.
void ConsoleView::placeCaretAtInput()
{
  const auto input = inputRange();
  if (!input) return;
  QTextCursor c = textCursor();
  c.setPosition(input->end);
  m_syncing = true;
  setTextCursor(c);
  m_syncing = false;
  ensureCursorVisible();
}

std::optional<ConsoleView::InputRange> ConsoleView::inputRange()
{
  const ConsoleState& c = m_session.console;
  if (!m_waiting || !c.WaitingForInput) return std::nullopt;
  if (m_stale) showEngineText();
  const QTextBlock line = document()->findBlockByNumber(c.OutputLine);
  if (!line.isValid()) return std::nullopt;
  if (line.length() - 1 < c.OutputColumn) {
    QTextCursor pad(line);
    pad.movePosition(QTextCursor::EndOfBlock);
    m_syncing = true;
    pad.insertText(QString(c.OutputColumn - (line.length() - 1), u' '));
    m_syncing = false;
  }
  return InputRange{line.position() + c.OutputColumn, line.position() + line.length() - 1};
}

void ConsoleView::toggleBlink()
{
  m_blinkOn = !m_blinkOn;
  m_gutter->update();
}

bool ConsoleView::markerShown(int line) const
{
  const ConsoleState& c = m_session.console;
  if (m_waiting && m_blinkOn && line == c.OutputLine) return true;
  return c.inputMarkers.count(line + m_linesBefore) > 0;
}

// ---- the gutter -----------------------------------------------------------------

void ConsoleView::resizeEvent(QResizeEvent* e)
{
  QPlainTextEdit::resizeEvent(e);
  placeMargins();
}

// The gutter left of the text and, when lines were let go, the notice above.
void ConsoleView::placeMargins()
{
  const int noticeHeight = m_cutNotice->isHidden() ? 0 : m_cutNotice->sizeHint().height();
  setViewportMargins(ConsoleGutter::kWidth, noticeHeight, 0, 0);
  const QRect area = contentsRect();
  m_cutNotice->setGeometry(area.left(), area.top(), area.width(), noticeHeight);
  m_gutter->setGeometry(area.left(), area.top() + noticeHeight, ConsoleGutter::kWidth,
                        area.height() - noticeHeight);
}

void ConsoleView::updateGutterArea(const QRect& rect, int dy)
{
  if (dy)
    m_gutter->scroll(0, dy);
  else
    m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
}

void ConsoleView::paintGutter(QPaintEvent* e)
{
  QPainter painter(m_gutter);
  painter.fillRect(e->rect(), QColor(0xF0, 0xF0, 0xF0));
  const int lineHeight = fontMetrics().height();
  QTextBlock block = firstVisibleBlock();
  qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
  while (block.isValid() && top <= e->rect().bottom()) {
    const qreal bottom = top + blockBoundingRect(block).height();
    if (block.isVisible() && bottom >= e->rect().top() && markerShown(block.blockNumber()))
      DrawInputMarker(painter, QRect(0, qRound(top), ConsoleGutter::kWidth, lineHeight));
    block = block.next();
    top = bottom;
  }
}

}  // namespace kyps::ide
