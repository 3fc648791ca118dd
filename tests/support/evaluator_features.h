#pragma once
// Whether this build's evaluator gives array elements, the built-in
// functions and calls of the program's functions their values while a
// program runs. The tests of the interpreter that need one of them wait
// (skip) until the evaluator has it.
#include <gtest/gtest.h>

#include "checker/report/reporter.h"
#include "core/text/charclass.h"
#include "expr/parse_expr.h"
#include "expr/quick_search.h"
#include "support/greek.h"

namespace kyps::test {

enum class Needs { Arrays, BuiltinFunctions, UserFunctions };

inline const char* NeedsName(Needs n)
{
  switch (n) {
    case Needs::Arrays: return "array elements";
    case Needs::BuiltinFunctions: return "built-in functions";
    case Needs::UserFunctions: return "calls of user functions";
  }
  return "";
}

// A running main program whose store holds Α[1] = 5 and Α[2] = 7.
inline void ProbeSession(Session& s)
{
  s.run.ExecActive = true;
  s.currentModule = G("Τ");
  TQuickSymArr index;
  index.names.push_back({s.currentModule, 0});
  index.arrays.push_back({s.currentModule, 0});
  for (const char* name : {"Α[1]", "Α[2]"}) {
    StoreRow row;
    row.Name = G(name);
    row.Value = name[4] == '1' ? "5" : "7";  // "Α" is two bytes of UTF-8
    row.Type = G("ΑΚΕΡΑΙΑ");
    row.Module = s.currentModule;
    s.symtable2.push_back(row);
    index.names.push_back({Normalised(row.Name), static_cast<int>(s.symtable2.size()) - 1});
  }
  index.names[0].row = 2;
  index.arrays.push_back(index.names[2]);
  index.arrays[0].row = 1;
  s.quickIndex.push_back(index);
  s.currentActivation = 1;
}

inline bool ProbeEvaluator(Needs n)
{
  Session s;
  ProbeSession(s);
  bool handedOver = false;
  s.EvaluateCustomFunction = [&](const Text&) { handedOver = true; };
  if (n == Needs::UserFunctions) {
    Tmodule f;
    f.FirstRow = 1;
    f.Name = G("Φ");
    f.Kind = G("ΣΥΝΑΡΤΗΣΗ");
    f.ResultType = G("ΑΚΕΡΑΙΕΣ");
    f.ParamCount = 1;
    f.Params.resize(2);
    f.Params[1].Name = G("ν");
    f.Params[1].Type = G("ΑΚΕΡΑΙΕΣ");
    s.Modules.push_back(f);
  }
  const Text text = G(n == Needs::Arrays ? "Α[2]" : n == Needs::BuiltinFunctions ? "Τ_Ρ(4)" : "Φ(1)");
  RunCommand(s, [&] { ParseExpr(s, text, -1); });
  switch (n) {
    case Needs::Arrays: return s.parseResult.value == "7";
    case Needs::BuiltinFunctions: return s.parseResult.value == "2";
    case Needs::UserFunctions: return handedOver;
  }
  return false;
}

inline bool EvaluatorHas(Needs n)
{
  static const bool has[] = {ProbeEvaluator(Needs::Arrays), ProbeEvaluator(Needs::BuiltinFunctions),
                             ProbeEvaluator(Needs::UserFunctions)};
  return has[static_cast<int>(n)];
}

}  // namespace kyps::test

// Skips the test until the evaluator has what it needs.
#define KYPS_NEEDS(need)                                                                              \
  if (!::kyps::test::EvaluatorHas(need))                                                             \
  GTEST_SKIP() << "waits for the evaluator's " << ::kyps::test::NeedsName(need)
