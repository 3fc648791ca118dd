#include "block_checks.h"
#include "report/markup.h"
#include "report/reporter.h"

namespace kyps {
namespace {

// The first row from `from` on whose kind is `kind`, -1 when there is none.
int firstRowOf(const Session& s, const Text& kind, int from = 1)
{
  for (int r = std::max(from, 1); r <= s.StrucTable2.count(); ++r)
    if (s.StrucTable2[r].kind() == kind) return r;
  return -1;
}

}  // namespace

void CheckForMissingMajorStatements(Session& s)
{
  MainRows& m = s.mainRows;
  m.ProgramRow = firstRowOf(s, CP("ΠΡΟΓΡΑΜΜΑ"));
  // The main program's ΑΡΧΗ is the first after ΠΡΟΓΡΑΜΜΑ, not that of a
  // procedure written before it.
  m.MainBeginRow = m.ProgramRow < 0 ? -1 : firstRowOf(s, CP("ΑΡΧΗ"), m.ProgramRow + 1);
  m.MainEndRow = firstRowOf(s, CP("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  const Text missing = CP("Δεν εντοπίστηκε η εντολή ");
  if (m.ProgramRow < 0)
    CreateError(s, -1, 0, 0, missing + KeywordText(CP("ΠΡΟΓΡΑΜΜΑ")) + ".");
  else if (m.MainBeginRow < 0 || (m.MainEndRow >= 0 && m.MainEndRow < m.MainBeginRow))
    CreateError(s, -1, 0, 0, missing + KeywordText(CP("ΑΡΧΗ")) + CP(" του κύριου προγράμματος."));
  else if (m.MainEndRow < 0)
    CreateError(s, -1, 0, 0, missing + KeywordText(CP("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ")) + ".");
}

}  // namespace kyps
