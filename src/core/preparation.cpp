#include "preparation.h"

#include <algorithm>
#include <cmath>

#include "text/charclass.h"
#include "text/scanning.h"
#include "vocabulary.h"

namespace kyps {
namespace {

// Indentation in half-levels: the line's own and the next line's.
struct Indent {
  int current = 0;
  int next = 0;
};

// The first word of a line in normalised capitals: "Για ι" -> "ΓΙΑ".
Text firstWord(std::string_view trimmed)
{
  size_t n = 0;
  while (n < trimmed.size() && isWordChar(trimmed[n])) ++n;
  return Normalised(trimmed.substr(0, n));
}

// How a line's first word moves the indentation of the line and of the next.
Indent classify(const Text& word, Indent in)
{
  auto is = [&](std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
      if (word == w) return true;
    return false;
  };
  if (is({CP("ΑΡΧΗ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ"), CP("ΣΤΑΘΕΡΕΣ"), CP("ΜΕΤΑΒΛΗΤΕΣ")})) return {0, 2};
  if (is({CP("ΑΝ"), CP("ΓΙΑ"), CP("ΟΣΟ"), CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ")})) return {in.current, in.next + 2};
  if (is({CP("ΕΠΙΛΕΞΕ")})) return {in.current, in.next + 4};
  if (is({CP("ΠΕΡΙΠΤΩΣΗ"), CP("ΑΛΛΙΩΣ"), CP("ΑΛΛΙΩΣ_ΑΝ")})) return {in.current - 2, in.next};
  if (is({CP("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ")})) return {0, 0};
  if (is({CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ")})) return {in.current - 4, in.next - 4};
  if (is({CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), CP("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"), CP("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"), CP("ΜΕΧΡΙΣ_ΟΤΟΥ"),
          CP("ΤΕΛΟΣ_ΑΝ")}))
    return {in.current - 2, in.next - 2};
  return in;
}

// Puts one blank on each side of the line's first arrow, writing each insertion.
void spaceArrow(Session& s, int index)
{
  const size_t at = s.code[index].find("<--");
  if (at == Text::npos || at == 0 || inQuotes(s.code[index], static_cast<int>(at) + 1)) return;
  if (at + 3 >= s.code[index].size() || s.code[index][at + 3] != ' ')
    ReplaceEditorLine(s, index, Text(s.code[index]).insert(at + 3, " "));
  if (s.code[index][at - 1] != ' ') ReplaceEditorLine(s, index, Text(s.code[index]).insert(at, " "));
}

int indentWidth(std::string_view line)
{
  int width = 0;
  for (char c : line) {
    if (c == '\t')
      width += 2;
    else if (c == ' ')
      width += 1;
    else
      break;
  }
  return width;
}

void removeComment(Text& line)
{
  for (size_t at = line.find('!'); at != Text::npos; at = line.find('!', at + 1)) {
    if (!inQuotes(line, static_cast<int>(at) + 1)) {
      line.erase(at);
      return;
    }
  }
}

// Each accepted spelling becomes its canonical word; matching is done on the
// upper-cased line so that the rest keeps the case the user typed. A spelling
// and its canonical word have the same length, so the upper-cased copy is
// made once and kept up to date in place.
void normaliseKeywords(Text& line)
{
  Text upper = Upper(line);
  std::vector<int> marked;
  for (const auto& [spelling, canonical] : KeywordVariants()) {
    if (upper.find(spelling) == Text::npos) continue;
    for (int p = WholeAnsiPos(spelling, upper); p > 0; p = WholeAnsiPos(spelling, upper)) {
      line.replace(p - 1, spelling.size(), canonical);
      upper.replace(p - 1, spelling.size(), canonical);
      marked.push_back(p);
      upper[p - 1] = '\xB1';  // a non-word character: this occurrence is done
    }
    for (int m : marked) upper[m - 1] = canonical[0];
    marked.clear();
  }
}

void addDefaultStep(Text& line)
{
  const Text trimmed = TrimLeft(line);
  const Text& gia = CP("ΓΙΑ");
  if (trimmed.compare(0, gia.size(), gia) != 0 ||
      (trimmed.size() > gia.size() && isWordChar(trimmed[gia.size()])))
    return;
  if (WholeAnsiPos(CP("ΒΗΜΑ"), line) > 0) return;
  line = TrimRight(line) + CP(" ΜΕ ΒΗΜΑ 1");
}

}  // namespace

void IndentCode(Session& s)
{
  Indent indent;
  for (int i = 0; i < static_cast<int>(s.code.size()); ++i) {
    spaceArrow(s, i);
    const Text& line = s.code[i];
    const int width = indentWidth(line);
    const Text trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '!') continue;
    indent = classify(firstWord(trimmed), indent);
    if (trimmed.empty()) {
      if (!line.empty()) ReplaceEditorLine(s, i, Text{});
    } else if (const int level = std::min(indent.current, 2 * kMaxNestingDepth); width != level) {
      Text indented = Text(std::max(level, 0), ' ') + trimmed;
      if (indented != line) ReplaceEditorLine(s, i, std::move(indented));
    }
    indent.current = indent.next;
  }
}

Text PrepareLine(std::string_view editorLine)
{
  Text line(editorLine);
  removeComment(line);
  normaliseKeywords(line);
  addDefaultStep(line);
  return line;
}

void TransferToCode2(Session& s)
{
  const int n = static_cast<int>(s.code.size());
  s.code2.assign(s.code.size(), Text{});
  for (int k = 0; k < n; ++k) {
    s.code2[k] = s.code[k].size() > kMaxLineLength ? s.code[k] : PrepareLine(s.code[k]);
    const int step = static_cast<int>(std::nearbyint(30.0 * k / n));
    if (s.progress < step) SetProgress(s, 10 + step);
  }
}

}  // namespace kyps
