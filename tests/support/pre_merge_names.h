#pragma once
// The symbol table, the module table and the procedure targets of ΚΑΛΕΣΕ
// for a run, made here while the checker's own stages for them (the
// symbol table, the module details and the type check) are not in this
// build. Once they are, the checks have made all three before the run
// starts, and this does nothing.
#include "checker/tables/structure_tables.h"
#include "core/arrays.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "expr/parse_expr.h"
#include "interp/variable_store.h"

namespace kyps::test {

inline Text EvaluateConstant(Session& s, std::string_view text, Text* type = nullptr)
{
  const bool active = s.run.ExecActive;
  s.run.ExecActive = false;
  ParseExpr(s, text, -1, false, true);
  s.run.ExecActive = active;
  if (type) *type = s.parseResult.typos;
  return s.parseResult.value;
}

inline void FillNamesForRun(Session& s)
{
  if (!s.SymTable1.empty()) return;
  const Text saved = s.currentModule;
  for (int r = 1; r <= s.StrucTable2.count(); ++r) {
    const StrucRow2& row = s.StrucTable2[r];
    const Text kind = row.kind(), name = Trim(row.p1);
    if (kind == CP("ΠΡΟΓΡΑΜΜΑ") || kind == CP("ΔΙΑΔΙΚΑΣΙΑ") || kind == CP("ΣΥΝΑΡΤΗΣΗ")) {
      s.SymTable1.push_back({row.Line, name, Trim(row.p2), {}, "*", kind});
      s.currentModule = name;
    } else if (kind == CP("=")) {
      Text type;
      const Text value = EvaluateConstant(s, row.p2, &type);
      s.SymTable1.push_back({row.Line, name, type, value, s.currentModule, CP("ΣΤΑΘΕΡΑ")});
    } else if (IsDeclarationKind(kind)) {
      if (!isArray(name)) {
        s.SymTable1.push_back({row.Line, name, kind, {}, s.currentModule, CP("ΜΕΤΑΒΛΗΤΗ")});
        continue;
      }
      const Text bounds = ArrayParams(name);
      Text last = unArrayed(name) + "[";
      for (int k = 1; k <= ParamsNum(bounds); ++k) last += (k > 1 ? "," : "") + EvaluateConstant(s, Param(bounds, k));
      for (const Text& element : GenerateArrayElements2(last + "]"))
        s.SymTable1.push_back({row.Line, element, kind, {}, s.currentModule, "1"});
    }
  }
  s.currentModule = saved;
  CreateModuleDetailsStructure(s);
  for (StrucRow2& row : s.StrucTable2)
    if (row.kind() == CP("ΚΑΛΕΣΕ") && row.leap1.empty() && ModuleDetails(s, Trim(row.p1)))
      row.leap1 = std::to_string(s.moduleDetails.FirstRow - 1);
}

}  // namespace kyps::test
