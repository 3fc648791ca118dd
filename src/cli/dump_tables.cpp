/*
 * Writes the checker's tables as tab-separated text. cell() escapes each field so that a row stays
 * on one line, line() joins the fields with tabs, and parameters() flattens a module's parameter
 * list into a single field.
 */
#include "dump_tables.h"

#include <initializer_list>

namespace kyps::cli {
namespace {

std::string cell(std::string_view text)
{
  std::string out;
  // Escaping tabs and line breaks keeps one table row per output line, and escaping the backslash
  // keeps the escapes unambiguous: a tab inside "a<TAB>b" becomes the two characters \t.
  for (char c : toUtf8(text)) {
    if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string line(std::initializer_list<std::string> cells)
{
  std::string out;
  // The address test skips the tab only before the first cell. An empty first cell still gets the
  // tab after it, so {"", "x"} gives "\tx" and the columns stay aligned.
  for (const std::string& c : cells) out += (out.empty() && &c == cells.begin() ? "" : "\t") + c;
  return out + "\n";
}

// "χ: ΑΚΕΡΑΙΕΣ; ψ: Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ"
std::string parameters(const Tmodule& m)
{
  std::string out;
  // Parameters start at index 1, and the loop is bounded by both ParamCount and the vector's size.
  // With ParamCount 3 and a vector of size 3, only parameters 1 and 2 are written.
  for (int k = 1; k <= m.ParamCount && k < static_cast<int>(m.Params.size()); ++k)
    out += (k > 1 ? "; " : "") + cell(m.Params[k].Name) + ": " + cell(m.Params[k].Type);
  return out;
}

}  // namespace

std::string DumpTables(const Session& s)
{
  std::string out = "# StrucTable1\n" + line({"Line", "Cmd", "p1", "p2", "p3", "p4"});
  for (const StrucRow& r : s.StrucTable1)
    out += line({std::to_string(r.Line), cell(r.Cmd), cell(r.p1), cell(r.p2), cell(r.p3), cell(r.p4)});

  // The jump targets and the interpreter's run-time cells follow the parts;
  // the three backups have no header of their own.
  out += "\n# StrucTable2\n" + line({"Row", "Line", "Cmd", "p1", "p2", "p3", "p4", "leap1", "leap2", "leap3",
                                    "(p3)", "(p4)", "(p1)"});
  // StrucTable2 is indexed from 1, so the row number written here is the index the other tables
  // use.
  for (int row = 1; row <= s.StrucTable2.count(); ++row) {
    const StrucRow2& r = s.StrucTable2[row];
    out += line({std::to_string(row), std::to_string(r.Line), cell(r.Cmd), cell(r.p1), cell(r.p2), cell(r.p3),
                 cell(r.p4), cell(r.leap1), cell(r.leap2), cell(r.leap3), cell(r.backupP3), cell(r.backupP4),
                 cell(r.backupTarget)});
  }

  out += "\n# SymTable1\n" + line({"Line", "Name", "Type", "Value", "Module", "Info"});
  for (const Tsymrec& r : s.SymTable1)
    out += line({std::to_string(r.Line), cell(r.Name), cell(r.Type), cell(r.Value), cell(r.Module), cell(r.Info)});

  out += "\n# Modules\n" + line({"FirstRow", "Kind", "Name", "ResultType", "ParamCount", "Params"});
  for (const Tmodule& m : s.Modules)
    out += line({std::to_string(m.FirstRow), cell(m.Kind), cell(m.Name), cell(m.ResultType),
                 std::to_string(m.ParamCount), parameters(m)});
  return out;
}

}  // namespace kyps::cli
