/*
 * Enforces two size limits on the program. Each editor line in s.code is checked against
 * kMaxLineLength. Structure nesting is counted over the prepared lines in s.code2 and checked
 * against kMaxNestingDepth. Line numbers given to CreateError are 1-based.
 */
#include "program_size.h"

#include <algorithm>
#include <string>

#include "core/classifier.h"
#include "core/preparation.h"
#include "core/text/charclass.h"
#include "report/reporter.h"

namespace kyps {
namespace {

// +1 for a statement that opens a structure, -1 for one that closes it.
int depthChange(const Text& kind)
{
  // ΑΛΛΙΩΣ_ΑΝ, ΑΛΛΙΩΣ and ΠΕΡΙΠΤΩΣΗ are not listed because they are branches inside a structure
  // that is already open, so they leave the depth unchanged.
  static const Text openers[] = {CP("ΑΝ"), CP("ΕΠΙΛΕΞΕ"), CP("ΓΙΑ"), CP("ΟΣΟ"), CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ")};
  static const Text closers[] = {CP("ΤΕΛΟΣ_ΑΝ"), CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
                                 CP("ΜΕΧΡΙΣ_ΟΤΟΥ")};
  // A kind matches at most one list, so the order of the two loops does not matter.
  for (const Text& opener : openers)
    if (kind == opener) return 1;
  for (const Text& closer : closers)
    if (kind == closer) return -1;
  return 0;
}

}  // namespace

void CheckProgramSize(Session& s)
{
  for (size_t k = 0; k < s.code.size(); ++k) {
    if (s.code[k].size() <= kMaxLineLength) continue;
    CreateError(s, static_cast<int>(k) + 1, 0, 0, CP("Η γραμμή είναι υπερβολικά μεγάλη."),
                CP("Μια γραμμή μπορεί να έχει έως ") + std::to_string(kMaxLineLength) +
                    CP(" χαρακτήρες· αυτή έχει ") + std::to_string(s.code[k].size()) + ".",
                CP("Χωρίστε την εντολή σε περισσότερες εντολές, σε περισσότερες γραμμές."));
  }
  int depth = 0;
  for (size_t k = 0; k < s.code2.size(); ++k) {
    // The depth is clamped at 0 so that a stray closer does not hide later nesting. For closer,
    // opener, opener the depth is 0, 1, 2 rather than -1, 0, 1.
    depth = std::max(depth + depthChange(CmdType(s.code2[k])), 0);
    if (depth <= kMaxNestingDepth) continue;
    // The message says kMaxNestingDepth - 1 "others" because the outermost structure is one of the
    // counted levels.
    CreateError(s, static_cast<int>(k) + 1, 0, 0, CP("Υπερβολικά πολλές δομές η μία μέσα στην άλλη."),
                CP("Μια δομή (ΑΝ, ΕΠΙΛΕΞΕ, ΓΙΑ, ΟΣΟ, ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ) μπορεί να βρίσκεται μέσα σε έως ") +
                    std::to_string(kMaxNestingDepth - 1) + CP(" άλλες."),
                CP("Μεταφέρετε τις εσωτερικές δομές σε μια διαδικασία ή συνάρτηση."));
  }
}

}  // namespace kyps
