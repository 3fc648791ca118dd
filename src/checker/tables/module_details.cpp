#include "array_bound.h"
#include "core/arrays.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/modules.h"
#include "core/text/charclass.h"
#include "structure_tables.h"

namespace kyps {
namespace {

// The evaluated bounds of an array declaration of module `module`: "Α[Ν, 3]" -> "10,3".
Text boundList(Session& s, const Text& module, const Text& declared)
{
  const Text bounds = ArrayParams(declared);
  Text values;
  for (int k = 1; k <= ParamsNum(bounds); ++k)
    values += (k > 1 ? "," : "") + EvaluateArrayBound(s, module, Param(bounds, k));
  return values;
}

// Gives the parameters of m that the declaration row declares their type.
// Names are compared as lookups compare them, without accents and case.
void typeParameters(Session& s, Tmodule& m, const StrucRow2& row)
{
  const Text kind = row.kind();
  if (!IsDeclarationKind(kind)) return;
  const Text declared = Trim(row.p1);
  for (int k = 1; k <= m.ParamCount; ++k) {
    Tparam& param = m.Params[k];
    const Text name = Normalised(param.Name);
    if (Normalised(declared) == name)
      param.Type = kind;
    else if (isArray(declared) && Normalised(unArrayed(declared)) == name)
      param.Type = PrettyArray(kind, boundList(s, m.Name, declared));
  }
}

// The module whose header is row r of StrucTable2.
Tmodule describeModule(Session& s, int r)
{
  const StructureTable2& table = s.StrucTable2;
  Tmodule m;
  m.FirstRow = r + 1;
  m.Name = Trim(table[r].p1);
  m.Kind = table[r].kind();
  m.ResultType = Trim(table[r].p2);
  m.Params.resize(1);
  int row = r + 1;
  for (; row <= table.count() && table[row].Cmd == CP("Τ_ΠΑΡΑΜΕΤΡΟΣ"); ++row) {
    Tparam param;
    param.Name = Trim(table[row].p1);
    m.Params.push_back(std::move(param));
  }
  m.ParamCount = static_cast<int>(m.Params.size()) - 1;
  // The declarations stand between the parameters and the module's ΑΡΧΗ.
  for (; row <= table.count() && table[row].kind() != CP("ΑΡΧΗ"); ++row) typeParameters(s, m, table[row]);
  return m;
}

}  // namespace

void CreateModuleDetailsStructure(Session& s)
{
  s.Modules.clear();
  for (int r = 1; r < s.StrucTable2.count(); ++r) {
    const Text kind = Normalised(s.StrucTable2[r].kind());
    if (kind == CP("ΣΥΝΑΡΤΗΣΗ") || kind == CP("ΔΙΑΔΙΚΑΣΙΑ")) s.Modules.push_back(describeModule(s, r));
  }
}

bool ModuleDetails(Session& s, std::string_view name)
{
  const Tmodule* m = FindModule(s, name);
  if (!m) return false;
  Tmodule& d = s.moduleDetails;
  d.FirstRow = m->FirstRow;
  d.Name = m->Name;
  d.Kind = m->Kind;
  d.ResultType = m->ResultType;
  d.ParamCount = m->ParamCount;
  d.Params.resize(m->Params.size());
  for (int k = 1; k <= m->ParamCount; ++k) {
    d.Params[k].Name = m->Params[k].Name;
    d.Params[k].Type = m->Params[k].Type;
  }
  return true;
}

}  // namespace kyps
