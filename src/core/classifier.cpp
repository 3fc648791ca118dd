#include "classifier.h"

#include "text/charclass.h"
#include "text/scanning.h"

namespace kyps {
namespace {

enum class Test {
  Equals,      // the line is the word alone
  Opens,       // the line starts with the word, and the word stands in it as a whole word
  OpensBlank,  // the line is the word alone, or the word and a blank start it (closings with a name)
};

struct Rule {
  const char* word;  // UTF-8; the kind is the word itself
  Test test;
};

// In order: the first rule that holds gives the kind.
constexpr Rule kRules[] = {
    {"ΠΡΟΓΡΑΜΜΑ", Test::Opens},
    {"ΣΤΑΘΕΡΕΣ", Test::Equals},
    {"ΜΕΤΑΒΛΗΤΕΣ", Test::Equals},
    {"ΑΚΕΡΑΙΕΣ", Test::Opens},
    {"ΠΡΑΓΜΑΤΙΚΕΣ", Test::Opens},
    {"ΧΑΡΑΚΤΗΡΕΣ", Test::Opens},
    {"ΛΟΓΙΚΕΣ", Test::Opens},
    {"ΑΡΧΗ", Test::Equals},
    {"ΓΡΑΨΕ_", Test::Opens},
    {"ΓΡΑΨΕ", Test::Opens},
    {"ΔΙΑΒΑΣΕ", Test::Opens},
    {"ΑΝ", Test::Opens},
    {"ΑΛΛΙΩΣ_ΑΝ", Test::Opens},
    {"ΑΛΛΙΩΣ", Test::Equals},
    {"ΤΕΛΟΣ_ΑΝ", Test::Equals},
    {"ΕΠΙΛΕΞΕ", Test::Opens},
    {"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ", Test::Equals},
    {"ΠΕΡΙΠΤΩΣΗ", Test::Opens},
    {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", Test::Equals},
    {"ΓΙΑ", Test::Opens},
    {"ΟΣΟ", Test::Opens},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", Test::Equals},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", Test::Equals},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ", Test::Opens},
    {"ΚΑΛΕΣΕ", Test::Opens},
    {"ΔΙΑΔΙΚΑΣΙΑ", Test::OpensBlank},
    {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", Test::OpensBlank},
    {"ΣΥΝΑΡΤΗΣΗ", Test::Opens},
    {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", Test::OpensBlank},
    {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", Test::OpensBlank},
};

bool holds(Test test, const Text& word, const Text& line, const Text& squeezed)
{
  switch (test) {
    case Test::Equals: return squeezed == word;
    case Test::Opens: return line.starts_with(word) && Whole(word, line);
    case Test::OpensBlank: return line == word || (line.starts_with(word + ' ') && Whole(word, line));
  }
  return false;
}

const Text& ruleWord(const Rule& rule)
{
  static const auto words = [] {
    std::vector<Text> w;
    for (const Rule& r : kRules) w.push_back(fromUtf8Literal(r.word));
    return w;
  }();
  return words[&rule - kRules];
}

}  // namespace

const Text& UnknownKind()
{
  static const Text kind = "## UNKNOWN ##";
  return kind;
}

bool KindIsOneOf(std::string_view kind, std::initializer_list<std::string_view> kinds)
{
  for (std::string_view k : kinds)
    if (kind == k) return true;
  return false;
}

bool IsDeclarationKind(std::string_view kind)
{
  return KindIsOneOf(kind, {CP("ΑΚΕΡΑΙΕΣ"), CP("ΠΡΑΓΜΑΤΙΚΕΣ"), CP("ΧΑΡΑΚΤΗΡΕΣ"), CP("ΛΟΓΙΚΕΣ")});
}

Text CmdType(std::string_view preparedLine)
{
  const Text line = Trim(preparedLine);
  if (line.empty()) return {};
  // Blanks between the words of "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ" count as one, however many were typed.
  const Text squeezed = SqueezeBlanks(line);
  for (const Rule& rule : kRules)
    if (holds(rule.test, ruleWord(rule), line, squeezed)) return ruleWord(rule);
  const size_t arrow = line.find(" <-- ");
  if (arrow != Text::npos && !inQuotes(line, static_cast<int>(arrow) + 1)) return "<--";
  return UnknownKind();
}

}  // namespace kyps
