// The jump targets of StrucTable2, made in one pass with a stack of the
// structures still open. The block checks have accepted the program, so
// every closing row finds its opening on top of the stack.
#include <string>

#include "report/markup.h"
#include "report/reporter.h"
#include "structure_tables.h"

namespace kyps {
namespace {

struct Open {
  Text kind;
  int row;
};

class Bounds {
 public:
  explicit Bounds(Session& s) : s_(s), table_(s.StrucTable2) { stack_.reserve(table_.count()); }

  void row(int r)
  {
    const Text k = table_[r].kind();
    if (k == CP("ΑΝ") || k == CP("ΕΠΙΛΕΞΕ") || k == CP("ΓΙΑ") || k == CP("ΟΣΟ") || k == CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ")) {
      stack_.push_back({k, r});
    } else if (k == CP("ΑΛΛΙΩΣ_ΑΝ") || k == CP("ΠΕΡΙΠΤΩΣΗ")) {
      nextBranch(k, r);
    } else if (k == CP("ΑΛΛΙΩΣ")) {
      onlyElse(r, CP("ΑΝ"), k);
      nextBranch(k, r);
    } else if (k == CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ")) {
      onlyElse(r, CP("ΕΠΙΛΕΞΕ"), k);
      nextBranch(k, r);
    } else if (k == CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")) {
      if (stack_.empty()) return;
      setLeap1(r, stack_.back().row);
      setLeap1(stack_.back().row, r);
      stack_.pop_back();
    } else if (k == CP("ΜΕΧΡΙΣ_ΟΤΟΥ")) {
      if (stack_.empty()) return;
      setLeap1(r, stack_.back().row);
      stack_.pop_back();
    } else if (k == CP("ΤΕΛΟΣ_ΑΝ")) {
      close(r, CP("ΑΛΛΙΩΣ"), CP("ΑΛΛΙΩΣ_ΑΝ"), CP("ΑΝ"));
    } else if (k == CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ")) {
      close(r, CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), CP("ΠΕΡΙΠΤΩΣΗ"), CP("ΕΠΙΛΕΞΕ"));
    }
  }

 private:
  void setLeap1(int r, int target) { table_[r].leap1 = std::to_string(target); }
  void setLeap2(int r, int target) { table_[r].leap2 = std::to_string(target); }

  // The previous head of the structure leads to this one.
  void nextBranch(const Text& kind, int r)
  {
    if (!stack_.empty()) setLeap1(stack_.back().row, r);
    stack_.push_back({kind, r});
  }

  // The closing row ends every branch of the structure: the last one's
  // leap1 and all their leap2.
  void close(int r, const Text& last, const Text& middle, const Text& opening)
  {
    if (stack_.empty()) return;
    setLeap1(stack_.back().row, r);
    if (stack_.back().kind == last) popInto(r);
    while (!stack_.empty() && stack_.back().kind == middle) popInto(r);
    if (!stack_.empty() && stack_.back().kind == opening) popInto(r);
  }

  void popInto(int r)
  {
    setLeap2(stack_.back().row, r);
    stack_.pop_back();
  }

  // Looks down the stack as far as the structure's opening for another
  // branch of this kind.
  void onlyElse(int r, const Text& opening, const Text& kind)
  {
    for (auto it = stack_.rbegin(); it != stack_.rend() && it->kind != opening; ++it)
      if (it->kind == kind) reportDuplicate(r, it->row, kind, opening);
  }

  void reportDuplicate(int r, int first, const Text& kind, const Text& opening)
  {
    const int firstLine = table_[first].Line;
    const Text msg = CP("Αυτή η ") + KeywordText(kind) + CP(" δεν είναι η μοναδική στη συγκεκριμένη δομή ") +
                     KeywordText(opening) + ".";
    const Text detail = CP("Υπάρχει κι άλλη ") + KeywordText(kind) + CP(" στη γραμμή ") +
                        std::to_string(firstLine) + ".";
    const Text hint = CP("Μέσα στην ίδια δομή επιλογής \"") + opening +
                      CP("\" δεν επιτρέπονται περισσότερες από μία \"") + kind + "\".";
    UnderlineWholeLine(s_, firstLine);
    CreateError(s_, table_[r].Line, 0, 0, msg, detail, hint);
  }

  Session& s_;
  StructureTable2& table_;
  std::vector<Open> stack_;
};

}  // namespace

void CreateStructBounds(Session& s)
{
  Bounds bounds(s);
  for (int r = 1; r <= s.StrucTable2.count(); ++r) bounds.row(r);
}

}  // namespace kyps
