// ΕΠΙΛΕΞΕ selector … ΠΕΡΙΠΤΩΣΗ values … ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ: every case value
// has the selector's type (a real selector also takes integer values).
#include "report/markup.h"
#include "report/reporter.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "expr/messages.h"
#include "expr/values.h"
#include "type_walk.h"

namespace kyps {

// ΕΠΙΛΕΞΕ selector
void TypeWalk::selection(const StrucRow2& row)
{
  const Evaluated e = evaluate(row.p1, Length(row.Cmd));
  selectors_.push_back({Trim(row.p1), e.type, e.value, row.Line, CellColumn(row.p1, Length(row.Cmd))});
}

// ΠΕΡΙΠΤΩΣΗ value, low..high, …   (row r holds one of the values)
void TypeWalk::caseValues(int r)
{
  const StructureTable2& table = s_.StrucTable2;
  const StrucRow2& row = table[r];
  int next = r + 1;
  while (next <= table.count() && table[next].kind().empty()) ++next;
  if (next <= table.count()) {
    const StrucRow2& following = table[next];
    const Text kind = following.kind();
    const bool caseOrEnd = kind == CP("ΠΕΡΙΠΤΩΣΗ") || kind == CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ") || kind == CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ");
    if (caseOrEnd && following.p4 != "...")
      CreateError(s_, row.Line, 0, 0, CP("Η") + KeywordFont() + CP(" ΠΕΡΙΠΤΩΣΗ ") + TextFont() + CP("δεν έχει εντολές."),
                  {}, CP("Στο εσωτερικό κάθε ΠΕΡΙΠΤΩΣΗΣ πρέπει να υπάρχει τουλάχιστο μία εντολή."));
  }
  const int offset = Length(row.Cmd) + ListPosition(row.p3);
  if (const auto range = isArea(row.p1)) {
    caseValue(row, range->left, offset);
    caseValue(row, range->right, offset + static_cast<int>(row.p1.find("..")) + 2);
  } else {
    caseValue(row, row.p1, offset);
  }
}

void TypeWalk::caseValue(const StrucRow2& row, const Text& value, int offset)
{
  const Evaluated e = evaluate(value, offset);
  if (selectors_.empty()) return;
  const Tepilekse& selector = selectors_.back();
  if (e.type == selector.type || (selector.type == kRealWord && e.type == kIntegerWord)) return;
  UnderlineText(s_, selector.line, selector.column, Length(selector.text));
  CreateError(s_, row.Line, CellColumn(value, offset), Length(Trim(value)), CP("Ασυμβατότητα τύπων."),
              DetailTable(selector.text, singular(selector.type), e.alpha, singular(e.type)),
              CP("Ο τιμές των περιπτώσεων πρέπει να είναι ίδιου τύπου με την έκφραση της ΕΠΙΛΕΞΕ. Η μόνη εξαίρεση "
                 "είναι ότι πραγματική ΕΠΙΛΕΞΕ επιτρέπεται να συνδυαστεί με ακέραιες περιπτώσεις."));
}

}  // namespace kyps
