#include <algorithm>
#include <string>
#include <vector>

#include "block_checks.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/vocabulary.h"

namespace kyps {
namespace {

// An opened structure waiting for its closing word.
struct OpenBlock {
  Text kind;  // ΑΝ, ΕΠΙΛΕΞΕ, ΓΙΑ, ΟΣΟ or ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
  int line = 0;
  bool hasCase = false;  // ΕΠΙΛΕΞΕ: a ΠΕΡΙΠΤΩΣΗ has followed
  int lastBranch = 0;    // line of the ΑΛΛΙΩΣ of an ΑΝ, of the ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ of an ΕΠΙΛΕΞΕ; 0: none yet
};

// A closing or branch word and what it needs to find on the stack.
struct Rule {
  Text word;
  std::vector<Text> closes;  // the kinds the top may have
  Text countedIn;            // branch words: the structure they must stand inside; empty for closings
  bool detail = false;       // a wrong top is reported with the missing closing word
  bool pops = false;
};

const Rule* ruleFor(const Text& kind)
{
  static const std::vector<Rule> rules = [] {
    auto g = [](const char* utf8) { return fromUtf8Literal(utf8); };
    return std::vector<Rule>{
        {g("ΤΕΛΟΣ_ΑΝ"), {g("ΑΝ")}, {}, true, true},
        {g("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), {g("ΕΠΙΛΕΞΕ")}, {}, true, true},
        {g("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), {g("ΓΙΑ"), g("ΟΣΟ")}, {}, true, true},
        {g("ΜΕΧΡΙΣ_ΟΤΟΥ"), {g("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ")}, {}, true, true},
        {g("ΑΛΛΙΩΣ_ΑΝ"), {g("ΑΝ")}, g("ΑΝ"), true, false},
        {g("ΑΛΛΙΩΣ"), {g("ΑΝ")}, g("ΑΝ"), false, false},
        {g("ΠΕΡΙΠΤΩΣΗ"), {g("ΕΠΙΛΕΞΕ")}, g("ΕΠΙΛΕΞΕ"), true, false},
        {g("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), {g("ΕΠΙΛΕΞΕ")}, g("ΕΠΙΛΕΞΕ"), true, false},
    };
  }();
  for (const Rule& r : rules)
    if (kind == r.word) return &r;
  return nullptr;
}

bool isOpening(const Text& kind)
{
  return kind == CP("ΑΝ") || kind == CP("ΕΠΙΛΕΞΕ") || kind == CP("ΓΙΑ") || kind == CP("ΟΣΟ") ||
         kind == CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ");
}

Text missingClosing(const Text& opening)
{
  return CP("Λείπει η εντολή ") + KeywordText(MatchingClosure(opening)) + ".";
}

// The message of a closing word that finds no structure at all to close.
Text nothingToClose(const Text& word)
{
  const Text cannot = CP("Δεν μπορεί να αντιστοιχηθεί σε κάποια ");
  if (word == CP("ΤΕΛΟΣ_ΑΝ") || word == CP("ΑΛΛΙΩΣ_ΑΝ") || word == CP("ΑΛΛΙΩΣ"))
    return cannot + CP("δομή ") + KeywordText(CP("ΑΝ")) + ".";
  if (word == CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")) return cannot + CP("δομή επανάληψης.");
  if (word == CP("ΜΕΧΡΙΣ_ΟΤΟΥ")) return cannot + KeywordText(CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ")) + ".";
  return cannot + CP("δομή ") + KeywordText(CP("ΕΠΙΛΕΞΕ")) + ".";
}

Text notInside(const Text& word, const Text& structure)
{
  // The ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ message has always been written without the blank after "εντολή".
  const Text intro = word == CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ") ? CP("Η εντολή") : CP("Η εντολή ");
  return intro + KeywordText(word) + CP(" πρέπει να βρίσκεται μέσα σε μια δομή ") + KeywordText(structure) + ".";
}

class ClosingsCheck {
 public:
  explicit ClosingsCheck(Session& s) : s_(s) {}

  void row(const StrucRow2& row)
  {
    const Text kind = row.kind();
    if (kind.empty()) return;
    if (kind != CP("ΠΕΡΙΠΤΩΣΗ") && !stack_.empty() && stack_.back().kind == CP("ΕΠΙΛΕΞΕ") && !stack_.back().hasCase) {
      const OpenBlock& top = stack_.back();
      UnderlineWholeLine(s_, top.line);
      CreateError(s_, row.Line, 0, 0, CP("Αναμενόταν η εντολή ") + KeywordText(CP("ΠΕΡΙΠΤΩΣΗ")) + ".",
                  CP("Λόγω της δομής ") + KeywordText(CP("ΕΠΙΛΕΞΕ")) + CP(" στη γραμμή ") + std::to_string(top.line) +
                      ".");
      return;
    }
    if (isOpening(kind)) {
      stack_.push_back({kind, row.Line});
      return;
    }
    if (const Rule* rule = ruleFor(kind)) closeOrBranch(row, kind, *rule);
  }

  // An opened structure left open at the end.
  void finish()
  {
    if (stack_.empty()) return;
    const OpenBlock& top = stack_.back();
    CreateError(s_, top.line, 0, 0, CP("Η δομή ") + KeywordText(top.kind) + CP(" δεν κλείνει σωστά."),
                missingClosing(top.kind));
  }

 private:
  int openCount(const Text& kind) const
  {
    int n = 0;
    for (const OpenBlock& b : stack_) n += b.kind == kind;
    return n;
  }

  void closeOrBranch(const StrucRow2& row, const Text& kind, const Rule& rule)
  {
    if (!rule.countedIn.empty() && openCount(rule.countedIn) == 0) {
      CreateError(s_, row.Line, 0, 0, notInside(kind, rule.countedIn));
      return;
    }
    if (stack_.empty()) {
      CreateError(s_, row.Line, 0, 0, nothingToClose(kind));
      return;
    }
    OpenBlock& top = stack_.back();
    if (std::find(rule.closes.begin(), rule.closes.end(), top.kind) == rule.closes.end()) {
      UnderlineWholeLine(s_, top.line);
      CreateError(s_, row.Line, 0, 0,
                  CP("Η δομή ") + KeywordText(top.kind) + CP(" της γραμμής ") + std::to_string(top.line) +
                      CP(" δεν κλείνει σωστά."),
                  rule.detail ? missingClosing(top.kind) : Text{});
      return;
    }
    if (rule.pops) {
      stack_.pop_back();
      return;
    }
    branch(row, kind, top);
  }

  // A branch of the ΑΝ or ΕΠΙΛΕΞΕ on top. A branch after the last one would
  // make both of them run, so it is refused here.
  void branch(const StrucRow2& row, const Text& kind, OpenBlock& top)
  {
    if (kind == CP("ΑΛΛΙΩΣ") || kind == CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ")) {
      if (top.lastBranch == 0) top.lastBranch = row.Line;
      return;
    }
    if (top.lastBranch != 0) {
      const Text last = kind == CP("ΑΛΛΙΩΣ_ΑΝ") ? CP("ΑΛΛΙΩΣ") : CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ");
      const Text hint = kind == CP("ΑΛΛΙΩΣ_ΑΝ")
                            ? CP("Σε μια δομή \"ΑΝ\" οι \"ΑΛΛΙΩΣ_ΑΝ\" γράφονται πριν από την \"ΑΛΛΙΩΣ\", που "
                                 "είναι πάντα ο τελευταίος κλάδος.")
                            : CP("Σε μια δομή \"ΕΠΙΛΕΞΕ\" οι \"ΠΕΡΙΠΤΩΣΗ\" γράφονται πριν από την \"ΠΕΡΙΠΤΩΣΗ "
                                 "ΑΛΛΙΩΣ\", που είναι πάντα η τελευταία περίπτωση.");
      UnderlineWholeLine(s_, top.lastBranch);
      CreateError(s_, row.Line, 0, 0,
                  CP("Η ") + KeywordText(kind) + CP(" δεν μπορεί να ακολουθεί την ") + KeywordText(last) +
                      CP(" της γραμμής ") + std::to_string(top.lastBranch) + ".",
                  {}, hint);
      return;
    }
    if (kind == CP("ΠΕΡΙΠΤΩΣΗ")) top.hasCase = true;
  }

  Session& s_;
  std::vector<OpenBlock> stack_;
};

}  // namespace

void CheckForUnproperClosings(Session& s, int firstRow, int lastRow)
{
  ClosingsCheck check(s);
  for (int r = std::max(firstRow, 1); r <= lastRow && r <= s.StrucTable2.count(); ++r) check.row(s.StrucTable2[r]);
  check.finish();
}

}  // namespace kyps
