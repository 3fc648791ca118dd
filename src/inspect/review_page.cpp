/*
 * Writes the execution review as nested HTML tables. WalkTrace drives a PageSink through the
 * trace, calling entered or returned at each module change and one row method per step; CreatePT
 * then calls finish. The sink keeps the current module's column count and a two-colour stripe that
 * every step row flips. Once the text passes kMaxReviewBytes, wantsMore turns false and finish
 * returns an empty page marked too large. The question helpers size a review by records times
 * columns before it is built.
 */
#include "review_page.h"

#include <algorithm>

#include "report/markup.h"

namespace kyps {
namespace {

const char* const kTitleColour = "C0D3EB";
const char* const kLight = "EEEEEE";

class PageSink : public TraceSink {
 public:
  PageSink(const Session& s, const ReviewOptions& options) : s_(s), options_(options) {}

  void entered(const TptSym& r, const TModVars& module, bool nested) override
  {
    colour_ = kLight;
    if (nested) {
      // A nested activation opens a red cell spanning the outer table's line column plus all its
      // variable columns, and a new table inside it.
      html_ += "<tr><td bgcolor=\"#FF0000\" colspan=\"" + std::to_string(current_ + 1) + "\"><p>";
      moduleTable(r, module);
    } else if (first_) {
      moduleTable(r, module);
    } else {  // past the nesting limit: the activation goes on in this table
      html_ += "<tr><td bgcolor=\"#" + Text(kTitleColour) + "\" colspan=\"" +
               std::to_string(module.count() + 1) + "\"><font face=\"Verdana\" size=\"2\"><b>" + title(r) +
               "</b></td></tr>";
    }
    first_ = false;
    columnTitles(module);
  }

  void returned(const TptSym& r, const TModVars& module, bool closesTable) override
  {
    // Closes the inner table and the red cell that entered opened around it, before the return row
    // goes back into the outer table.
    if (closesTable) html_ += "</table></td></tr>";
    html_ += "<tr><td colspan=\"" + std::to_string(module.count() + 1) + "\" bgcolor=\"#" + kTitleColour +
             "\"><font face=\"Verdana\" size=\"2\">" + CP("Επιστροφή") + " " +
             (r.moduleKind == CP("ΠΡΟΓΡΑΜΜΑ") ? CP("στο") : CP("στη")) + " <b>" + title(r) + "</b></td></tr>";
    colour_ = kLight;
    columnTitles(module);
  }

  void outputRow(const TptSym& r, const Text& text) override
  {
    advance();
    html_ += "<tr>";
    lineCell(r);
    // The output spans every variable column, so with the line cell the row is current_ + 1 cells
    // wide, like the column titles.
    html_ += "<td colspan=\"" + std::to_string(current_) +
             "\" bgcolor=\"#444444\"><pre><font color=\"00FF00\" face=\"Fixedsys\"> " + outputText(text) +
             "</td></tr>";
  }

  void testRow(const TptSym& r) override
  {
    // The stripe flips even when an empty test value writes no row.
    advance();
    if (r.value.empty()) return;
    html_ += "<tr>";
    lineCell(r);
    html_ += "<td colspan=\"" + std::to_string(current_) + "\" bgcolor=\"#" +
             (r.value == CP("ΑΛΗΘΗΣ") ? "CCFFCC" : "AADDAA") + "\"><font face=\"Verdana\" size=\"2\"> " +
             CP("Συνθήκη:") + "<b> " + HtmlEscape(r.value) + "</b></td></tr>";
  }

  void valueRow(const TptSym& r, const std::vector<std::optional<Text>>& cells, bool binding) override
  {
    advance();
    html_ += "<tr>";
    lineCell(r);
    // An assignment's cells after its value are "trailing"; a binding row has none.
    const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const auto& c) { return c.has_value(); });
    // valueAt is one past the last present cell. For cells {none, "5", none, none} it is 2: cell 0
    // is an empty cell, and cells 2 and 3 are trailing cells with a font tag. With no value at all
    // it is 0, so every cell is trailing.
    const size_t valueAt = binding ? cells.size() : static_cast<size_t>(cells.rend() - last);
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c]) {
        html_ += "<td bgcolor=\"#" + Text(binding ? "FFFFBB" : "FFE080") +
                 "\"><p align=\"center\"><font face=\"Verdana\" size=\"2\"><b>" + HtmlEscape(*cells[c]) +
                 "</b></td>";
      } else if (c < valueAt) {
        html_ += "<td bgcolor=\"#" + colour_ + "\"><p align=\"center\"></td>";
      } else {
        html_ +=
            "<td bgcolor=\"#" + colour_ + "\"><p align=\"center\"><font face=\"Verdana\" size=\"2\"></td>";
      }
    }
    html_ += "</tr>";
  }

  // Each trace record ends with a line break in the page text.
  void record() override { html_ += "\r\n"; }

  bool wantsMore() const override { return html_.size() <= kMaxReviewBytes; }

  ReviewPage finish()
  {
    // Past the limit nothing built so far is returned, only the too-large flag.
    if (!wantsMore()) return {{}, true};
    if (s_.trace.cut()) {
      // The note spans the line column and all of the last module's columns.
      html_ += "\r\n<tr><td colspan=\"" + std::to_string(current_ + 1) +
               "\"><font face=\"Verdana\" size=\"2\"><b>" + CP("Η ανασκόπηση δείχνει μόνο τα πρώτα ") +
               std::to_string(s_.trace.size()) + CP(" βήματα της εκτέλεσης.") + "</b></td></tr>";
    }
    html_ += "</table></body></html>";
    return {std::move(html_), false};
  }

 private:
  static Text title(const TptSym& r) { return HtmlEscape(r.moduleKind) + "  " + HtmlEscape(r.moduleName); }
  void advance() { colour_ = colour_ == kLight ? "FFFFFF" : kLight; }

  void moduleTable(const TptSym& r, const TModVars& module)
  {
    html_ +=
        "<table cellpadding=\"5\" width=\"100%\" border=\"3\" style=\"border-collapse: collapse\" "
        "bordercolor=\"#000000\"><tr><td bgcolor=\"#" +
        Text(kTitleColour) + "\" colspan=\"" + std::to_string(module.count() + 1) +
        "\"><font face=\"Verdana\" size=\"2\"><b>" + title(r) + "</b></td></tr>";
  }

  void columnTitles(const TModVars& module)
  {
    // Sets the width used by the spanning rows that follow, until the next module change.
    current_ = module.count();
    const Text open = "<td bgcolor=\"#D0E3EB\"><p align=\"center\"><font face=\"Verdana\" size=\"2\"><b>";
    html_ += "<tr>" + open + CP("Γραμμή") + "</b></td>";
    for (const Text& name : module.names) html_ += open + HtmlEscape(name) + "</b></td>";
    html_ += "</tr>";
  }

  void lineCell(const TptSym& r)
  {
    const Text number = std::to_string(r.line);
    if (options_.statements) {
      // The source text is shown only for a line number inside the traced code; anything else
      // shows just the number.
      const bool known = r.line >= 1 && r.line <= static_cast<int>(s_.tracedCode.size());
      html_ += "<td bgcolor=\"#" + colour_ + "\"><pre><font face=\"Verdana\" size=\"1\">" + number +
               ".<font face=\"Courier New\" size=\"2\"><b>  " +
               (known ? HtmlEscape(s_.tracedCode[static_cast<size_t>(r.line) - 1]) : Text()) + "</td>";
    } else {
      html_ += "<td bgcolor=\"#" + colour_ + "\"><p align=\"center\"><font face=\"Verdana\" size=\"2\">" +
               number + "</td>";
    }
  }

  // The items are program output; only the end-of-line records are markup.
  static Text outputText(const Text& joined)
  {
    Text out;
    size_t from = 0;
    // The condition is <= so that a trailing "<br>" still leaves one more, empty piece to append.
    // For "a<b<br>c", "a<b" and "c" are escaped and the "<br>" between them is kept as markup.
    while (from <= joined.size()) {
      const size_t at = joined.find("<br>", from);
      const size_t end = at == Text::npos ? joined.size() : at;
      out += HtmlEscape(std::string_view(joined).substr(from, end - from));
      if (at == Text::npos) break;
      out += "<br>";
      from = at + 4;
    }
    return out;
  }

  const Session& s_;
  const ReviewOptions& options_;
  Text html_ = "<html><body><table>";
  Text colour_;
  int current_ = 0;  // column count of the current module
  bool first_ = true;
};

}  // namespace

bool ReviewNeedsQuestion(size_t records, int columns)
{
  // For 2500 records in modules of up to 9 columns, 22500 cells exceed 20000 and the user is asked
  // first.
  return static_cast<long long>(records) * std::max(columns, 1) > kReviewCellsWithoutQuestion;
}

int ReviewColumns(const Session& s)
{
  int most = 0;
  // This gives 0 when the last run left no module rows.
  for (const TModVars& m : GenerateModVars(s)) most = std::max(most, m.count());
  return most;
}

ReviewPage CreatePT(const Session& s, const ReviewOptions& options)
{
  PageSink sink(s, options);
  WalkTrace(s, options, sink);
  return sink.finish();
}

const Text& ReviewQuestionTitle()
{
  return CP("Μεγάλο μέγεθος πίνακα");
}

Text ReviewQuestionText()
{
  return CP("Ο μεγάλος αριθμός μεταβλητών ή/και ο μεγάλος αριθμός των εκτελούμενων εντολών μπορούν να "
            "καθυστερήσουν τη δημιουργία της Ανασκόπησης.") +
         "\n\n" + CP("Θέλετε σίγουρα να συνεχίσετε;");
}

Text ReviewTooLargeText()
{
  return CP(
      "Η ανασκόπηση αυτής της εκτέλεσης είναι πολύ μεγάλη για να εμφανιστεί. Δοκιμάστε με λιγότερα "
      "δεδομένα ή απενεργοποιήστε τις γραμμές συνθηκών και οθόνης.");
}

}  // namespace kyps
