/*
 * Renders the same trace walk as plain text tables for a text view. TextSink opens a Section on
 * every entry and return, headed by "Γραμμή" and the module's column names, and appends a row per
 * step. Output and test rows keep only their line number as a cell, plus a free text. finish then
 * pads every column to its widest aligned cell, separates cells with two spaces and trims trailing
 * blanks.
 */
#include "trace_text.h"

#include <algorithm>

namespace kyps {
namespace {

// A table: its title, its column titles and its rows. Rows of output and
// tests are one line cell and one text that is not aligned to the columns.
struct Section {
  Text title;
  std::vector<Text> header;
  std::vector<std::vector<Text>> rows;
  std::vector<Text> spanning;  // per row: the text of an output or test row, else empty
};

class TextSink : public TraceSink {
 public:
  void entered(const TptSym& r, const TModVars& module, bool) override { open(titleOf(r), module); }

  void returned(const TptSym& r, const TModVars& module, bool) override
  {
    open(CP("Επιστροφή ") + (r.moduleKind == CP("ΠΡΟΓΡΑΜΜΑ") ? CP("στο ") : CP("στη ")) + titleOf(r), module);
  }

  void outputRow(const TptSym& r, const Text& text) override
  {
    Text shown;
    for (size_t from = 0; from <= text.size();) {  // the end-of-line records are not text
      const size_t at = text.find("<br>", from);
      // The "<br>" records are removed and the pieces joined with nothing between them.
      shown += text.substr(from, at == Text::npos ? Text::npos : at - from);
      if (at == Text::npos) break;
      from = at + 4;
    }
    spanning(r, CP("Οθόνη: ") + TrimRightBlanks(shown));
  }

  void testRow(const TptSym& r) override
  {
    // A test with no value adds no row at all.
    if (!r.value.empty()) spanning(r, CP("Συνθήκη: ") + r.value);
  }

  void valueRow(const TptSym& r, const std::vector<std::optional<Text>>& cells, bool) override
  {
    std::vector<Text> row{std::to_string(r.line)};
    for (const auto& c : cells) row.push_back(c ? *c : Text());
    section().rows.push_back(std::move(row));
    // An empty spanning entry marks this as an aligned value row, keeping spanning one entry per
    // row.
    section().spanning.emplace_back();
  }

  Text finish(const Session& s) const
  {
    Text out;
    for (const Section& t : sections_) {
      if (!out.empty()) out += '\n';
      out += t.title + '\n';
      std::vector<size_t> widths(t.header.size());
      for (size_t c = 0; c < t.header.size(); ++c) widths[c] = t.header[c].size();
      for (size_t i = 0; i < t.rows.size(); ++i)
        for (size_t c = 0; c < t.rows[i].size() && c < widths.size(); ++c)
          if (t.spanning[i].empty() || c == 0) widths[c] = std::max(widths[c], t.rows[i][c].size());
      out += line(t.header, widths);
      for (size_t i = 0; i < t.rows.size(); ++i) {
        if (t.spanning[i].empty()) {
          out += line(t.rows[i], widths);
        } else {
          // The spanning text follows the padded line number and is not cut or aligned to the
          // columns.
          out += pad(t.rows[i][0], widths.empty() ? 0 : widths[0]) + "  " + t.spanning[i];
          out += '\n';
        }
      }
    }
    if (s.trace.cut())
      out += '\n' + CP("Η ανασκόπηση δείχνει μόνο τα πρώτα ") + std::to_string(s.trace.size()) +
             CP(" βήματα της εκτέλεσης.") + '\n';
    return out;
  }

 private:
  static Text titleOf(const TptSym& r) { return r.moduleKind + "  " + r.moduleName; }

  static Text TrimRightBlanks(Text t)
  {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }

  static Text pad(const Text& t, size_t width)
  {
    return t + Text(width > t.size() ? width - t.size() : 0, ' ');
  }

  static Text line(const std::vector<Text>& cells, const std::vector<size_t>& widths)
  {
    Text out;
    for (size_t c = 0; c < cells.size(); ++c)
      out += (c ? "  " : "") + pad(cells[c], c < widths.size() ? widths[c] : 0);
    return TrimRightBlanks(std::move(out)) + '\n';
  }

  void open(Text title, const TModVars& module)
  {
    Section t;
    t.title = std::move(title);
    t.header.push_back(CP("Γραμμή"));
    t.header.insert(t.header.end(), module.names.begin(), module.names.end());
    sections_.push_back(std::move(t));
  }

  Section& section()
  {
    // A row that arrives before any entry gets an untitled section with no header, so it is never
    // lost.
    if (sections_.empty()) sections_.emplace_back();
    return sections_.back();
  }

  void spanning(const TptSym& r, Text text)
  {
    section().rows.push_back({std::to_string(r.line)});
    section().spanning.push_back(std::move(text));
  }

  std::vector<Section> sections_;
};

}  // namespace

Text TraceTablesText(const Session& s, const ReviewOptions& options)
{
  TextSink sink;
  WalkTrace(s, options, sink);
  return sink.finish(s);
}

}  // namespace kyps
