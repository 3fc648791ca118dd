/*
 * Walks the rows of StrucTable2 that follow the main program's end and checks the procedures and
 * functions written there. It keeps two rows: the open module's header and its ΑΡΧΗ. When a
 * module's closing word arrives with an ΑΡΧΗ recorded, the rows strictly between the ΑΡΧΗ and the
 * closing word go to CheckForUnproperClosings, and both marks are reset. Errors are raised for a
 * second header while one is open, for a closing word with no ΑΡΧΗ or no header, and for a header
 * still open at the end. finish must run after the last row.
 */
#include <string>

#include "block_checks.h"
#include "report/markup.h"
#include "report/reporter.h"

namespace kyps {
namespace {

// «ΔΙΑΔΙΚΑΣΙΑ " Εμφάνιση"»: the header's word and its name as the header row holds it.
Text headerText(const StrucRow2& header)
{
  return KeywordFont() + header.kind() + CodeFont() + " \"" + HtmlEscape(header.p1) + "\"" + TextFont();
}

// "Λείπει η εντολή ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ."
Text missingEnd(const StrucRow2& header)
{
  // The closing word is built from the header's kind: ΔΙΑΔΙΚΑΣΙΑ + "Σ" gives ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ,
  // and ΣΥΝΑΡΤΗΣΗ gives ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ.
  return CP("Λείπει η εντολή ") + KeywordFont() + CP("ΤΕΛΟΣ_") + header.kind() + CP("Σ") + TextFont() + ".";
}

class SubClosingsCheck {
 public:
  explicit SubClosingsCheck(Session& s) : s_(s) {}

  void row(int r)
  {
    const StrucRow2& row = s_.StrucTable2[r];
    const Text kind = row.kind();
    if (kind == CP("ΔΙΑΔΙΚΑΣΙΑ") || kind == CP("ΣΥΝΑΡΤΗΣΗ"))
      header(r);
    else if (kind == CP("ΑΡΧΗ"))
      begin_ = r;
    else if (kind == CP("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ") || kind == CP("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"))
      end(r);
  }

  void finish()
  {
    if (header_ < 0) return;
    const StrucRow2& h = s_.StrucTable2[header_];
    CreateError(s_, h.Line, 0, 0, CP("Η δομή ") + headerText(h) + CP(" δεν κλείνει σωστά."), missingEnd(h));
  }

 private:
  // A new header while one is open reports the earlier one as unclosed and underlines its line.
  // header_ keeps the earlier row.
  void header(int r)
  {
    if (header_ < 0) {
      header_ = r;
      return;
    }
    const StrucRow2& h = s_.StrucTable2[header_];
    UnderlineWholeLine(s_, h.Line);
    CreateError(s_, s_.StrucTable2[r].Line, 0, 0,
                CP("Η ") + headerText(h) + CP(" της γραμμής ") + std::to_string(h.Line) + CP(" δεν κλείνει σωστά."),
                missingEnd(h));
  }

  void end(int r)
  {
    const StrucRow2& row = s_.StrucTable2[r];
    // Any recorded ΑΡΧΗ is enough here. The range leaves out the ΑΡΧΗ and the closing row itself:
    // ΑΡΧΗ at row 12 and closing at row 20 check rows 13 to 19.
    if (begin_ >= 0) {
      CheckForUnproperClosings(s_, begin_ + 1, r - 1);
      // Both marks are reset so that the next module starts with nothing open.
      header_ = begin_ = -1;
      return;
    }
    if (header_ < 0) {
      // A closing word with no module open at all.
      const Text module = row.kind() == CP("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ") ? CP("ΔΙΑΔΙΚΑΣΙΑ") : CP("ΣΥΝΑΡΤΗΣΗ");
      CreateError(s_, row.Line, 0, 0, CP("Δεν μπορεί να αντιστοιχηθεί σε κάποια ") + KeywordText(module) + ".");
      return;
    }
    // A header is open but no ΑΡΧΗ came before its closing word.
    const StrucRow2& h = s_.StrucTable2[header_];
    UnderlineWholeLine(s_, h.Line);
    CreateError(s_, row.Line, 0, 0,
                CP("Η ") + headerText(h) + CP(" της γραμμής ") + std::to_string(h.Line) + CP(" δεν έχει εντολή ") +
                    KeywordText(CP("ΑΡΧΗ")) + ".");
  }

  Session& s_;
  int header_ = -1;  // the open module's header row
  int begin_ = -1;   // its ΑΡΧΗ row
};

}  // namespace

void CheckForUnProperClosingsInSubs(Session& s)
{
  SubClosingsCheck check(s);
  // When no ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ was found, MainEndRow is -1 and max(0, 1) starts the walk at row 1,
  // so the whole table is walked.
  for (int r = std::max(s.mainRows.MainEndRow + 1, 1); r <= s.StrucTable2.count(); ++r) check.row(r);
  check.finish();
}

}  // namespace kyps
