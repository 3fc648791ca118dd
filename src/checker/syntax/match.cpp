#include "match.h"

#include <vector>

#include "checker/common_texts.h"
#include "report/detailed_error_check.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"

namespace kyps {
namespace {

enum class Slot { None, Keyword, Var, Expr };

Slot slotOf(const Text& element)
{
  if (element.empty()) return Slot::None;
  if (element == VarSlot()) return Slot::Var;
  if (element == ExprSlot()) return Slot::Expr;
  return Slot::Keyword;
}

// Where a keyword stands in the line: its first position and the position
// after its last character, both 1-based.
struct Span {
  int from = 0, to = 0;
};

// Finds a keyword in the squeezed, normalised line; positions are mapped back
// to the line through origins. A keyword that is not found gives an empty span.
Span locate(const Text& keyword, const Text& squeezed, const std::vector<int>& origins)
{
  const Text word = Normalised(keyword);
  int p = 0;
  if (Trim(word) == ":") {
    const size_t at = squeezed.find(':');
    p = at == Text::npos ? 0 : static_cast<int>(at) + 1;
  } else if (!Whole(word, squeezed)) {
    p = 0;
  } else {
    p = WholeAnsiPos(word, squeezed);
  }
  if (p == 0) return {};
  const int last = std::min(p + static_cast<int>(word.size()) - 1, static_cast<int>(origins.size()));
  return {origins[p - 1], origins[last - 1] + 1};
}

Text element(const Pattern& pattern, int k)
{
  return k >= 1 && k <= static_cast<int>(pattern.size()) ? Trim(pattern[k - 1]) : Text{};
}

}  // namespace

const Text& VarSlot()
{
  static const Text slot = "##var##";
  return slot;
}

const Text& ExprSlot()
{
  static const Text slot = "##expr##";
  return slot;
}

int Match(std::string_view line, Pattern& pattern, int* end)
{
  constexpr int kCount = static_cast<int>(std::tuple_size_v<Pattern>);
  std::array<Slot, kCount> slots{};
  std::array<Span, kCount> spans{};
  for (int e = 0; e < kCount; ++e) slots[e] = slotOf(pattern[e]);

  std::vector<int> origins;
  const Text squeezed = SqueezeBlanks(Normalised(line), &origins);
  for (int e = 0; e < kCount; ++e) {
    if (slots[e] != Slot::Keyword) continue;
    spans[e] = locate(pattern[e], squeezed, origins);
    if (spans[e].from == 0) return e + 1;
  }
  for (int e = 1; e < kCount; ++e) {
    if (slots[e] != Slot::Keyword) continue;
    for (int t = 0; t < e; ++t)
      if (slots[t] == Slot::Keyword && spans[e].from < spans[t].from) return 10 + t + 1;
  }
  // A placeholder takes everything between the keywords around it; in the
  // patterns in use its neighbours are keywords or the ends of the line.
  const int lineEnd = static_cast<int>(line.size()) + 1;
  for (int e = 0; e < kCount; ++e) {
    if (slots[e] != Slot::Var && slots[e] != Slot::Expr) continue;
    const int from = e == 0 ? 1 : spans[e - 1].to;
    const int to = e + 1 < kCount && slots[e + 1] == Slot::Keyword ? spans[e + 1].from : lineEnd;
    pattern[e] = from < to ? Text(line.substr(from - 1, to - from)) : Text{};
  }
  for (int e = 0; e < kCount; ++e) {
    if (slots[e] == Slot::Var) {
      const int code = ValidVar(pattern[e]);
      if (code < 0) return 20 + e + 1;
      if (code > 0) return 30 + e + 1;
    } else if (slots[e] == Slot::Expr && ValidExpr(pattern[e]) != 0) {
      return 40 + e + 1;
    }
  }
  if (end) {
    int last = kCount - 1;
    while (last > 0 && slots[last] == Slot::None) --last;
    *end = slots[last] == Slot::Keyword ? spans[last].to : 0;
  }
  return 0;
}

void CreateMatchError(Session& s, int lineIndex, const Pattern& pattern, int code)
{
  Text msg, hint;
  if (code < 10) {
    const Text word = element(pattern, code);
    msg = word.size() < 2 ? CP("Δεν βρέθηκε το σύμβολο \"") + KeywordText(word) + "\"."
                          : CP("Δεν βρέθηκε η λέξη ") + KeywordText(word) + ".";
    // "ΑΝ α != 5 ΤΟΤΕ": the comment that "!" opens took the ΤΟΤΕ with it.
    if (lineIndex < static_cast<int>(s.code.size())) hint = OperatorSlipHint(s.code[lineIndex]);
  } else if (code < 20) {
    msg = "H " + CP("λέξη ") + KeywordText(element(pattern, code - 10)) + CP(" είναι σε λάθος θέση.");
  } else if (code < 30) {
    msg = CP("Μετά το ") + KeywordText(element(pattern, code - 21)) + CP(" αναμενόταν μεταβλητή.");
  } else if (code < 40) {
    const Text name = element(pattern, code - 30);
    if (name.empty()) {
      msg = CP("Αναμενόταν μεταβλητή.");
    } else {
      msg = CP("Το ") + CodeName(name) + CP(" δεν είναι έγκυρο όνομα μεταβλητής.");
      hint = ValidNamesHint();
    }
  } else {
    msg = CP("Μετά το ") + KeywordText(element(pattern, code - 41)) + CP(" αναμενόταν έκφραση.");
  }
  CreateError(s, lineIndex + 1, 0, 0, msg, {}, hint);
}

}  // namespace kyps
