/*
 * Builds a per-row execution map from the structure table. Each row gets its operation from its
 * kind word, its two jump targets as integers, and the header row of the module it lies in. Each
 * header also gets the row that ends its module. Alongside the map it keeps a copy of every row's
 * cells as they were at the start, plus parallel arrays of ops and source lines, all indexed from
 * 1 with slot 0 unused. AddForLoopStates and DropForLoopStates push and pop the ΓΙΑ loop-state
 * flag kept as the last character of leap2. They reach the ΓΙΑ rows through a list cached per
 * module header.
 */
#include "core/arrays.h"
#include "core/text/charclass.h"
#include "exec_state.h"
#include "expr/values.h"

namespace kyps {
namespace {

struct KindOp {
  const char* utf8;
  Op op;
};

// The statement kinds the interpreter acts on; any other kind does nothing.
constexpr KindOp kKinds[] = {
    {"ΠΡΟΓΡΑΜΜΑ", Op::Program},        {"ΔΙΑΔΙΚΑΣΙΑ", Op::Procedure},
    {"ΣΥΝΑΡΤΗΣΗ", Op::Function},       {"ΚΑΛΕΣΕ", Op::Call},
    {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", Op::EndProcedure}, {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", Op::EndFunction},
    {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", Op::EndProgram},  {"ΑΡΧΗ", Op::Begin},
    {"ΑΚΕΡΑΙΕΣ", Op::Declaration},     {"ΠΡΑΓΜΑΤΙΚΕΣ", Op::Declaration},
    {"ΛΟΓΙΚΕΣ", Op::Declaration},      {"ΧΑΡΑΚΤΗΡΕΣ", Op::Declaration},
    {"=", Op::Constant},               {"ΔΙΑΒΑΣΕ", Op::Read},
    {"ΑΝ", Op::If},                    {"ΑΛΛΙΩΣ_ΑΝ", Op::ElseIf},
    {"ΑΛΛΙΩΣ", Op::Else},              {"ΤΕΛΟΣ_ΑΝ", Op::EndIf},
    {"ΕΠΙΛΕΞΕ", Op::Select},           {"ΠΕΡΙΠΤΩΣΗ", Op::Case},
    {"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ", Op::CaseElse}, {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", Op::EndSelect},
    {"ΓΙΑ", Op::For},                  {"ΟΣΟ", Op::While},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", Op::RepeatBegin}, {"ΜΕΧΡΙΣ_ΟΤΟΥ", Op::Until},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", Op::EndLoop}, {"<--", Op::Assign},
    {"ΓΡΑΨΕ", Op::Write},              {"ΓΡΑΨΕ_", Op::WriteOnSameLine},
};

Op opOf(const Text& kind)
{
  // The literal table is converted to Text only once, on the first call, and is then searched in
  // order, so the first matching word wins.
  static const std::vector<std::pair<Text, Op>> kinds = [] {
    std::vector<std::pair<Text, Op>> v;
    for (const KindOp& k : kKinds) v.emplace_back(fromUtf8Literal(k.utf8), k.op);
    return v;
  }();
  // An empty kind gives None, kept apart from Other, which any unknown non-empty kind gives.
  if (kind.empty()) return Op::None;
  for (const auto& [word, op] : kinds)
    if (kind == word) return op;
  return Op::Other;
}

int targetOf(const Text& cell)
{
  // An empty or non-numeric cell gives 0, which is no row, since rows count from 1.
  const auto n = ReadInteger(Trim(cell));
  return n ? static_cast<int>(*n) : 0;
}

bool isModuleEnd(Op op) { return op == Op::EndProcedure || op == Op::EndFunction || op == Op::EndProgram; }

}  // namespace

ExecState& MakeExecState(Session& s)
{
  s.exec = std::make_shared<ExecState>();
  return *s.exec;
}

void BuildExecState(Session& s)
{
  ExecState& e = Exec(s);
  const StructureTable2& table = s.StrucTable2;
  e = ExecState{};
  // The extra slot lets rows be indexed by their table number 1..count directly.
  e.rows.resize(static_cast<size_t>(table.count()) + 1);
  e.pristine.resize(e.rows.size());
  int header = 0;
  for (int r = 1; r <= table.count(); ++r) {
    const StrucRow2& row = table[r];
    ExecRow& x = e.rows[r];
    x.op = opOf(row.kind());
    x.leap1 = targetOf(row.leap1);
    x.leap2 = targetOf(row.leap2);
    // Rows after a module's end and before the next header keep the previous header.
    if (x.op == Op::Program || x.op == Op::Procedure || x.op == Op::Function) header = r;
    x.module = header;
    // An end row met before any header is ignored, and a later end row overwrites an earlier one
    // for the same header.
    if (isModuleEnd(x.op) && header > 0) e.rows[header].moduleEnd = r;
    // Only these three operations name a variable to store into; isArray records whether it is an
    // array element.
    if (x.op == Op::Assign || x.op == Op::For || x.op == Op::Read) {
      x.targetIsElement = isArray(row.p1);
      x.target = Trim(row.p1);
    }
    // The cells are copied before any execution can change them, so they can be put back later.
    e.pristine[r] = {row.p1, row.p2, row.p3, row.p4, row.leap3, row.backupP3, row.backupP4, row.backupTarget};
  }
  e.resultPutIn.assign(e.rows.size(), 0);
  e.marksWritten.assign(e.rows.size(), 0);
  e.ops.resize(e.rows.size());
  e.lines.resize(e.rows.size());
  for (int r = 1; r <= table.count(); ++r) {
    e.ops[static_cast<size_t>(r)] = e.rows[static_cast<size_t>(r)].op;
    e.lines[static_cast<size_t>(r)] = table[r].Line;
  }
}

namespace {

// The ΓΙΑ rows of the module whose header is row h, up to its end, found
// at the module's first entry.
template <class Visit>
void forRowsOf(Session& s, int h, bool includeProgramEnd, Visit visit)
{
  ExecState& e = Exec(s);
  // Each header caches two lists: index 1 for a scan that also stops at ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ, and
  // index 0 for one that stops only at a procedure's or function's end.
  ExecRow::ForRows& known = e.rows[static_cast<size_t>(h)].forRows[includeProgramEnd ? 1 : 0];
  if (!known.found) {
    for (int r = h + 1; r < static_cast<int>(e.rows.size()); ++r) {
      const Op op = e.rows[r].op;
      if (op == Op::EndProcedure || op == Op::EndFunction || (includeProgramEnd && op == Op::EndProgram)) break;
      if (op == Op::For) known.rows.push_back(r);
    }
    known.found = true;
  }
  // The visit gets the structure-table row, not the ExecRow, because the flag lives in its leap2
  // text.
  for (int r : known.rows) visit(s.StrucTable2[r]);
}

}  // namespace

void AddForLoopStates(Session& s, int h)
{
  // A new '0' flag is added to each ΓΙΑ row, so the loop in this activation starts from its first
  // pass.
  forRowsOf(s, h, true, [](StrucRow2& row) { row.leap2 += '0'; });
}

void DropForLoopStates(Session& s, int h)
{
  forRowsOf(s, h, false, [](StrucRow2& row) {
    // The empty check keeps a pop on a flagless row from failing.
    if (!row.leap2.empty()) row.leap2.pop_back();
  });
}

}  // namespace kyps
