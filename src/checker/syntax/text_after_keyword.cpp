/*
 * Finds and reports a statement written after a keyword that must end its line.
 * ReportTextAfterLoneKeyword recognises the keyword at the line's start and passes the position
 * just past it to ReportTextAfterKeyword. ReportTextAfterKeyword trims what follows and reports it
 * with its column and length. Both return whether a report was made.
 */
#include "text_after_keyword.h"

#include "core/text/charclass.h"
#include "report/markup.h"
#include "report/reporter.h"

namespace kyps {

bool ReportTextAfterKeyword(Session& s, int lineIndex, std::string_view keyword, int after)
{
  const Text& line = s.code2[lineIndex];
  // When `after` is past the end, the keyword ends the line and there is nothing to report.
  if (after < 1 || after > static_cast<int>(line.size())) return false;
  // Subtracting 1 turns the 1-based position into an index, so `rest` starts at the blank just
  // after the keyword.
  const std::string_view rest = std::string_view(line).substr(static_cast<size_t>(after) - 1);
  const Text text = Trim(rest);
  if (text.empty()) return false;
  // after + LeadingBlanks(rest) is the 1-based column of the first non-blank character that
  // follows, and the highlight covers the trimmed text.
  CreateError(s, lineIndex + 1, after + LeadingBlanks(rest), static_cast<int>(text.size()),
              CP("Μετά το ") + KeywordText(keyword) + CP(" δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή."),
              {}, CP("Γράψτε την εντολή σε νέα γραμμή."));
  return true;
}

bool ReportTextAfterLoneKeyword(Session& s, int lineIndex)
{
  static const Text lone[] = {CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"), CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
                              CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),   CP("ΜΕΤΑΒΛΗΤΕΣ"),      CP("ΤΕΛΟΣ_ΑΝ"),
                              CP("ΣΤΑΘΕΡΕΣ"),         CP("ΑΛΛΙΩΣ"),          CP("ΑΡΧΗ")};
  const Text& line = s.code2[lineIndex];
  const int indent = LeadingBlanks(line);
  const std::string_view opening = std::string_view(line).substr(static_cast<size_t>(indent));
  for (const Text& keyword : lone) {
    // A line that is exactly the keyword has nothing after it and is skipped.
    if (!opening.starts_with(keyword) || opening.size() == keyword.size()) continue;
    const char next = opening[keyword.size()];
    // The next character must be a blank, so that ΑΡΧΗ does not match the start of ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    // and ΑΛΛΙΩΣ does not match ΑΛΛΙΩΣ_ΑΝ.
    if (next != ' ' && next != '\t') continue;
    // With indent i and keyword length n, after = i + n + 1, which is the 1-based position of the
    // blank that follows the keyword.
    return ReportTextAfterKeyword(s, lineIndex, keyword, indent + static_cast<int>(keyword.size()) + 1);
  }
  return false;
}

}  // namespace kyps
