#include "substitution.h"

#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "exec_state.h"

namespace kyps {
namespace {

// Where the call stands in the cell (the call in accent-stripped capitals,
// the cell compared as names are compared), outside string constants and
// not as the tail of a longer name ("ΑΦ(2)" is no call of Φ); npos when
// nowhere. What follows its closing parenthesis does not matter.
size_t findCall(std::string_view cell, const Text& call, size_t from = 0)
{
  for (size_t at = from; at + call.size() <= cell.size(); ++at) {
    if (normalisedChar(cell[at]) != call[0] || !SameName(cell.substr(at, call.size()), call)) continue;
    const bool nameStarts = at == 0 || !isWordChar(normalisedChar(cell[at - 1]));
    if (nameStarts && !inQuotes(cell, static_cast<int>(at) + 1)) return at;
  }
  return Text::npos;
}

bool substitute(Text& cell, Text& backup, const Text& call, const Text& literal)
{
  size_t at = findCall(cell, call);
  if (at == Text::npos) return false;
  if (backup.empty()) backup = cell;
  while (at != Text::npos) {
    cell.replace(at, call.size(), literal);
    // Nothing before the literal has changed, and no call starts inside it.
    at = findCall(cell, call, at + literal.size());
  }
  return true;
}

}  // namespace

bool SubstituteResult(Session& s, int r, std::string_view callText, const Text& literal)
{
  const Text call = Normalised(callText);
  StrucRow2& row = s.StrucTable2[r];
  ExecState& e = Exec(s);
  e.resultPutIn[static_cast<size_t>(r)] = 1;
  bool found = false;
  switch (e.rows[r].op) {
    case Op::Assign:
      found |= substitute(row.p2, row.leap3, call, literal);
      found |= substitute(row.p1, row.backupTarget, call, literal);
      break;
    case Op::For:
      found |= substitute(row.p2, row.leap3, call, literal);
      found |= substitute(row.p3, row.backupP3, call, literal);
      found |= substitute(row.p4, row.backupP4, call, literal);
      found |= substitute(row.p1, row.backupTarget, call, literal);
      break;
    case Op::Call:  // the arguments stand on the parameter rows that follow
      for (int a = r + 1; a <= s.StrucTable2.count() && s.StrucTable2[a].Cmd == CP("Π_ΠΑΡΑΜΕΤΡΟΣ"); ++a) {
        e.resultPutIn[static_cast<size_t>(a)] = 1;
        found |= substitute(s.StrucTable2[a].p1, s.StrucTable2[a].leap3, call, literal);
      }
      break;
    default:
      found |= substitute(row.p1, row.leap3, call, literal);
      break;
  }
  return found;
}

}  // namespace kyps
