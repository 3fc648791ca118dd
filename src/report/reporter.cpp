/*
 * Reports errors to the window through one path, CreateError. Outside watch evaluation it stops a
 * run and resets the display. If an error is already shown it throws at once, which keeps only the
 * first error of a command; otherwise it records, marks and displays the error from ErrorPage,
 * offers a help topic, and throws ErrorAbort. errorFree is the shared state: ClearError sets it,
 * CreateError clears it, and the underline calls act only while it is set.
 */
#include "reporter.h"

#include "core/text/charclass.h"
#include "help_topics.h"
#include "markup.h"

namespace kyps {

Text ErrorPage(int line, const Text& msg, const Text& detail, const Text& hint)
{
  Text page = "<html><body>";
  if (line >= 1) {
    Text prefix = RowPrefix();
    // Bold opens just before the row's FONT tag, so the line label is bold, and the "</b>" after
    // it ends the bold before msg.
    prefix.insert(prefix.find("<FONT"), "<b>");
    page += prefix + CP("Γραμμή ") + std::to_string(line) + ' ' + CP("•") + " </b>" + msg + RowEnd();
  } else {
    page += RowPrefix() + msg + RowEnd();
  }
  if (!detail.empty()) page += "<hr>" + RowPrefix() + detail + RowEnd();
  if (!hint.empty()) page += "<hr>" + RowPrefix(true) + hint + RowEnd();
  return page + "</body></html>";
}

namespace {

// The first word of an editor line, accent-stripped capitals: "  γράψε x" -> "ΓΡΑΨΕ".
Text firstWordOf(std::string_view editorLine)
{
  const Text t = Trim(Atono(Upper(editorLine)));
  // A line with no blank gives npos, and substr then takes the whole text.
  return t.substr(0, t.find(' '));
}

void offerHelpTopic(Session& s, int line, const Text& hint)
{
  s.helpTopic.clear();
  // line is 1-based and at least 1 here; a line beyond the code gives no topic. A topic is looked
  // up only when the error has no hint, and the clear above keeps an older topic from being
  // offered again.
  if (line > static_cast<int>(s.code.size())) return;
  const Text word = firstWordOf(s.code[line - 1]);
  if (hint.empty()) s.helpTopic = HelpTopicFor(word);
  if (s.helpTopic.empty()) return;
  s.ui->helpTopicOffered(CP("Βοήθεια για την εντολή \"") + word + '"', s.helpTopic);
}

void markError(Session& s, int line, int col, int len)
{
  // The mark counts as exact only when the parser's offset is set and both column and length are
  // positive; otherwise the line is marked without a span.
  ErrorMark mark{line, col, len, s.parse.offset >= 0 && col > 0 && len > 0};
  s.ui->errorMarked(mark);
}

// What the window does on every reported error, shown or not.
void resetDisplay(Session& s)
{
  s.ui->messagesPageWanted();
  SetStatus(s, {}, 0);
  SetProgress(s, 0, false);
  s.ui->activeLineChanged(0);
  s.error.marksCleared = false;
  s.ui->timerWanted(false, 0);
}

}  // namespace

void CreateError(Session& s, int line, int col, int len, const Text& msg, const Text& detail,
                 const Text& hint)
{
  // A running program is stopped only outside watch evaluation.
  if (!s.run.WatchEvaluation && s.stopRun) s.stopRun();
  if (s.run.WatchEvaluation) {
    s.error.message = msg;
    s.error.detail = detail;
    s.error.hint = hint;
    return;
  }
  resetDisplay(s);
  // Once an error is shown, a later one only aborts; its texts never replace the first error's.
  if (!s.error.errorFree) throw ErrorAbort{};
  s.error.errorFree = false;
  s.error.message = msg;
  s.error.detail = detail;
  s.error.hint = hint;
  if (line >= 1) markError(s, line, col, len);
  s.ui->messagePageWritten(ErrorPage(line, msg, detail, hint));
  if (line >= 1) offerHelpTopic(s, line, hint);
  s.ui->editorFocusWanted();
  throw ErrorAbort{};
}

void UnderlineWholeLine(Session& s, int line)
{
  if (line < 1 || line > static_cast<int>(s.code.size())) return;
  UnderlineText(s, line, 1, static_cast<int>(s.code[line - 1].size()));
}

void UnderlineText(Session& s, int line, int column, int length)
{
  // Does nothing once an error is shown, which is why underlines must be made before CreateError
  // is called.
  if (!s.error.errorFree || s.run.WatchEvaluation) return;
  if (line < 1 || line > static_cast<int>(s.code.size())) return;
  s.ui->errorMarked({line, column, length, column > 0 && length > 0});
}

void ClearError(Session& s)
{
  s.helpTopic.clear();
  s.ui->helpTopicOffered({}, {});
  // Resetting errorFree is what lets the next CreateError be shown rather than only abort.
  s.error.errorFree = true;
  s.ui->messagePageWritten({});
}

}  // namespace kyps
