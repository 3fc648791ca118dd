/*
 * Stateless scans of a program line: whole-word search that respects apostrophe-delimited
 * constants, depth and quote counts before a 1-based position, removal of quotes, parentheses and
 * blanks, table lookup, and integer reading. Whether a position lies inside a constant is decided
 * by counting apostrophes from the start of the text, so each such call rescans the prefix.
 */
#include "scanning.h"

#include <charconv>
#include <cmath>

#include "charclass.h"

namespace kyps {
namespace {

bool wordCharAt(std::string_view text, long i)  // 0-based; outside the text is a non-word
{
  return i >= 0 && i < static_cast<long>(text.size()) && isWordChar(text[i]);
}

// Whole-word search of Whole and WholeAnsiPos; acceptEnding adds the third rule.
// An occurrence that is not taken is masked: its first character no longer
// counts as a word character (or as an apostrophe) for the occurrences after
// it. One pass: the apostrophes before an occurrence are counted on the way.
int findWhole(std::string_view word, std::string_view text, bool acceptEnding)
{
  if (word.empty()) return 0;
  if (text == word) return 1;
  // When the word itself begins with an apostrophe, each rejected occurrence removes one
  // apostrophe from the count, because its first character is masked.
  const bool masksQuote = word.front() == '\'';
  long lastMasked = -2;
  int quotes = 0, masked = 0;
  size_t counted = 0;  // apostrophes of text[0, counted) are in `quotes`
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const long b = static_cast<long>(at), e = b + static_cast<long>(word.size());
    for (; counted < at; ++counted)
      if (text[counted] == '\'') ++quotes;
    const bool afterFree = !wordCharAt(text, e);
    // A start right after a masked start counts as free. Searching "A" in "AA", the occurrence at
    // index 0 is rejected because a letter follows it, and is masked, so the one at index 1 is
    // returned as 2.
    const bool beforeFree = b - 1 == lastMasked || !wordCharAt(text, b - 1);
    if (b == 0 && afterFree) return 1;
    if (b > 0 && beforeFree && afterFree && (quotes - (masksQuote ? masked : 0)) % 2 == 0) return b + 1;
    // This rule skips the apostrophe parity check, and the test on the following character is met
    // trivially at the end.
    if (acceptEnding && b > 0 && beforeFree && e == static_cast<long>(text.size())) return b + 1;
    lastMasked = b;
    ++masked;
  }
  return 0;
}

int depthBefore(std::string_view text, int p, char open, char close)
{
  int depth = 0;
  bool quoted = false;
  // Only characters before p, at indices 0 to p - 2, are counted: for "(a)b", p 3 gives depth 1
  // and p 4 gives depth 0.
  for (int i = 0; i < p - 1 && i < static_cast<int>(text.size()); ++i) {
    const char c = text[i];
    if (c == '\'')
      quoted = !quoted;
    else if (!quoted && c == open)
      ++depth;
    else if (!quoted && c == close && --depth < 0)
      return -1;
  }
  return depth;
}

// optional sign, digits, optional "." and digits, "E", optional sign, digits
bool isStrictExponentNumber(std::string_view t)
{
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > from;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (!digits()) return false;
  // A dot must be followed by digits, so "1.E3" fails while "-2.5E+3" passes.
  if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
  if (i >= t.size() || t[i] != 'E') return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  return digits() && i == t.size();
}

}  // namespace

bool Whole(std::string_view word, std::string_view text)
{
  return findWhole(word, text, false) > 0;
}

int WholeAnsiPos(std::string_view word, std::string_view text)
{
  return findWhole(word, text, true);
}

bool inQuotes(std::string_view text, int p)
{
  int count = 0;
  for (int i = 0; i < p - 1 && i < static_cast<int>(text.size()); ++i)
    if (text[i] == '\'') ++count;
  return count % 2 == 1;
}

int inParens(std::string_view text, int p)
{
  return depthBefore(text, p, '(', ')');
}
int inBrackets(std::string_view text, int p)
{
  return depthBefore(text, p, '[', ']');
}

bool isStringConst(std::string_view text)
{
  return !text.empty() && text.front() == '\'' && text.back() == '\'';
}

Text unQuoted(std::string_view text)
{
  if (text == "''") return {};
  if (!isStringConst(text)) return Text(text);
  // A lone apostrophe has the same character at both ends, so it counts as a constant and yields
  // empty text.
  if (text.size() == 1) return {};
  return Text(text.substr(1, text.size() - 2));
}

Text unParened(std::string_view text)
{
  if (text.size() < 2) return Text(text);
  // Each pass drops one outer pair, so "((x))" takes two passes and "()" leaves an empty text.
  while (!text.empty() && text.front() == '(' && text.back() == ')') {
    text = text.size() == 1 ? std::string_view{} : text.substr(1, text.size() - 2);
  }
  return Text(text);
}

Text UnSpaced(std::string_view text)
{
  Text out;
  bool quoted = false;
  for (char c : text) {
    // Only blanks are removed, not tabs; the apostrophe test comes after, so each blank is judged
    // by the state before it.
    if (c == ' ' && !quoted) continue;
    if (c == '\'') quoted = !quoted;
    out += c;
  }
  return out;
}

int SpacesIn(std::string_view text, int from, int to)
{
  int count = 0;
  // from is raised to 1 and to is capped at the length; each blank is checked with inQuotes at its
  // own position.
  for (int p = std::max(from, 1); p <= to && p <= static_cast<int>(text.size()); ++p)
    if (text[p - 1] == ' ' && !inQuotes(text, p)) ++count;
  return count;
}

Text SqueezeBlanks(std::string_view text, std::vector<int>* origins)
{
  Text out;
  if (origins) origins->clear();
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool blank = !quoted && isBlank(c);
    // A blank is dropped when it follows a blank or tab, so "A \tB" gives "A B" with origins 1, 2
    // and 4.
    if (blank && i > 0 && isBlank(text[i - 1])) continue;  // the run already has its blank
    if (c == '\'') quoted = !quoted;
    out += blank ? ' ' : c;
    if (origins) origins->push_back(static_cast<int>(i) + 1);
  }
  return out;
}

char NextNoSpaceChar(std::string_view text, int p)
{
  // Only blanks are skipped, so a tab is returned as found; a p below 1 starts at the first
  // character.
  for (int i = std::max(p, 1) - 1; i < static_cast<int>(text.size()); ++i)
    if (text[i] != ' ') return text[i];
  return '\0';
}

int PosInArray(std::string_view text, std::span<const Text> table, int count)
{
  // Upper keeps accents, so only case is ignored and an accented letter still differs from its
  // plain form.
  const Text wanted = Upper(text);
  for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i)
    if (Upper(table[i]) == wanted) return i + 1;
  return 0;
}

int PosInArrayCased(std::string_view text, std::span<const Text> table, int count)
{
  for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i)
    if (table[i] == text) return i + 1;
  return 0;
}

std::optional<std::int64_t> mystrtoint(std::string_view text)
{
  if (text.find('E') != std::string_view::npos) {
    if (!isStrictExponentNumber(text)) return {};
    // from_chars accepts no leading plus, so it is dropped here; the strict form check has already
    // ruled out anything else.
    if (text.front() == '+') text.remove_prefix(1);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // 9.2e18 lies just below 2^63, so the truncated value fits int64; "-1.5E0" gives -1.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return {};
    return static_cast<std::int64_t>(std::trunc(d));
  }
  std::int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // from_chars reports values beyond int64 as out of range, and any trailing character, a
  // lowercase "e" among them, leaves ptr short; both give nothing.
  if (ec != std::errc{} || ptr != last) return {};
  return value;
}

std::optional<Area> isArea(std::string_view text)
{
  const size_t at = text.find("..");
  // Only the first ".." is examined; at is 0-based, so at + 1 is its position for inQuotes.
  if (at == std::string_view::npos || inQuotes(text, static_cast<int>(at) + 1)) return {};
  return Area{Text(text.substr(0, at)), Text(text.substr(at + 2))};
}

}  // namespace kyps
