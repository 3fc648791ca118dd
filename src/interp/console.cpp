#include "console.h"

#include <algorithm>

#include "expr/values.h"

namespace kyps {
namespace {

// The decimal digits of a number text and where its point stands:
// "-12.5E-3" -> negative, digits "125", point after 2 - 3 = -1 digits.
struct DecimalDigits {
  bool negative = false;
  Text digits;
  long point = 0;
};

DecimalDigits decimalDigits(std::string_view t)
{
  DecimalDigits d;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) d.negative = t[i++] == '-';
  bool afterPoint = false;
  for (; i < t.size() && t[i] != 'E' && t[i] != 'e'; ++i) {
    if (t[i] == '.') {
      afterPoint = true;
      continue;
    }
    d.digits += t[i];
    if (!afterPoint) ++d.point;
  }
  if (i < t.size()) {
    long exponent = 0;
    bool negativeExponent = false;
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '-' || t[j] == '+')) negativeExponent = t[j++] == '-';
    for (; j < t.size(); ++j) exponent = std::min(exponent * 10 + (t[j] - '0'), 100000L);
    d.point += negativeExponent ? -exponent : exponent;
  }
  return d;
}

// Fixed point with exactly `decimals` decimals, rounded half away from zero.
Text fixedPoint(std::string_view number, int decimals)
{
  DecimalDigits d = decimalDigits(number);
  // Digits laid out so that the first `whole` are the integer part.
  if (d.point < 1) {
    d.digits.insert(0, static_cast<size_t>(1 - d.point), '0');
    d.point = 1;
  }
  const size_t keep = static_cast<size_t>(d.point + decimals);
  if (d.digits.size() < keep) d.digits.append(keep - d.digits.size(), '0');
  const bool roundUp = d.digits.size() > keep && d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
      d.digits.insert(0, 1, '1');
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  // Leading zeros of the integer part go, one stays.
  size_t lead = 0;
  while (lead + 1 < static_cast<size_t>(d.point) && d.digits[lead] == '0') ++lead;
  Text out;
  const bool zero = d.digits.find_first_not_of('0') == Text::npos;
  if (d.negative && !zero) out += '-';
  out.append(d.digits, lead, static_cast<size_t>(d.point) - lead);
  if (decimals > 0) out.append(".").append(d.digits, static_cast<size_t>(d.point), Text::npos);
  return out;
}

void changed(Session& s)
{
  s.ui->consoleChanged();
}

// The oldest lines go once the text is a quarter past a limit, so that
// cutting is rare and each cut moves the text once. The cut ends after a
// line break where it can; a single line longer than the limit loses its
// start. Only text the front end has already been told of goes.
void keepLatestOutput(ConsoleState& c)
{
  const size_t lines = static_cast<size_t>(c.OutputLine) + 1;
  constexpr size_t maxLines = ConsoleState::kMaxLines;
  const bool tooManyLines = lines > maxLines + maxLines / 4;
  const bool tooLong = c.text.size() > ConsoleState::kMaxBytes + ConsoleState::kMaxBytes / 4;
  if (!tooManyLines && !tooLong) return;
  size_t cut = c.text.size() > ConsoleState::kMaxBytes ? c.text.size() - ConsoleState::kMaxBytes : 0;
  size_t droppedLines = 0;
  size_t at = 0;
  while (droppedLines + maxLines < lines || at < cut) {
    const size_t end = c.text.find('\n', at);
    if (end == Text::npos) break;
    at = end + 1;
    ++droppedLines;
  }
  if (at < cut) {  // inside the line where output continues
    c.OutputColumn -= static_cast<int>(cut - at);
    at = cut;
  }
  c.text.erase(0, at);
  c.droppedBytes += at;
  c.OutputLine -= static_cast<int>(droppedLines);
  std::set<int> markers;
  for (const int line : c.inputMarkers)
    if (line >= static_cast<int>(droppedLines)) markers.insert(line - static_cast<int>(droppedLines));
  c.inputMarkers = std::move(markers);
}

}  // namespace

Text ConsoleForm(std::string_view text, std::string_view type, int decimals)
{
  if (KindOf(type) != Kind::Real || KindOf(TypeOfValue(text)) != Kind::Real) return Text(text);
  return fixedPoint(text, std::clamp(decimals, 0, 15));
}

void Display(Session& s, std::string_view text, std::string_view type)
{
  ConsoleState& c = s.console;
  keepLatestOutput(c);
  const Text written = ConsoleForm(text, type, c.RealDecimals);
  c.text += written;
  c.OutputColumn += static_cast<int>(written.size());
  if (c.SeparateItems) {
    c.text += ' ';
    ++c.OutputColumn;
  }
  changed(s);
}

void DisplayNewLine(Session& s)
{
  ConsoleState& c = s.console;
  keepLatestOutput(c);
  c.text += '\n';
  ++c.OutputLine;
  c.OutputColumn = 0;
  changed(s);
}

void AppendToConsole(Session& s, std::string_view text)
{
  s.console.text += text;
  s.console.OutputColumn += static_cast<int>(text.size());
  changed(s);
}

void CutConsole(Session& s, size_t length)
{
  ConsoleState& c = s.console;
  if (length >= c.text.size()) return;
  c.OutputColumn -= static_cast<int>(c.text.size() - length);
  c.text.resize(length);
  changed(s);
}

void ClearConsole(Session& s)
{
  ConsoleState& c = s.console;
  c.text.clear();
  c.droppedBytes = 0;
  c.OutputLine = c.OutputColumn = 0;
  c.inputMarkers.clear();
  changed(s);
}

bool MayTypeAt(const Session& s, int line, int column)
{
  const ConsoleState& c = s.console;
  return c.WaitingForInput && line == c.OutputLine && column >= c.OutputColumn;
}

void SetRealDecimals(Session& s, int decimals) { s.console.RealDecimals = std::clamp(decimals, 0, 15); }

}  // namespace kyps
