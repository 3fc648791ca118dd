// How long ParseExpr takes on the expressions of a busy loop (bench/loop1m.psc),
// with the loop's variables in the run-time store as the interpreter keeps them.
#include <benchmark/benchmark.h>

#include "core/text/charclass.h"
#include "expr/parse_expr.h"
#include "expr/quick_search.h"

namespace kyps {
namespace {

Session runningLoop()
{
  Session s;
  s.run.ExecActive = true;
  s.currentModule = fromUtf8Literal("ΜεγάλοςΒρόχος");
  TQuickSymArr& index = s.quickIndex.push();
  index.names[0] = {s.currentModule, 0};
  index.arrays[0] = {s.currentModule, 0};
  for (const char* name : {"ι", "σ", "κ", "μ"}) {
    const Text n = fromUtf8Literal(name);
    s.symtable2.push_back({n, "123457", fromUtf8Literal("ΑΚΕΡΑΙΑ"), s.currentModule});
    index.names.push_back({Normalised(n), static_cast<int>(s.symtable2.size()) - 1});
  }
  index.names[0].row = 4;
  QuickSort(index.names, 1, 4);
  s.currentActivation = 1;
  return s;
}

void Evaluate(benchmark::State& state, const char* utf8)
{
  Session s = runningLoop();
  const Text text = fromUtf8Literal(utf8);
  for (auto _ : state) {
    ParseExpr(s, text, 10);
    benchmark::DoNotOptimize(s.parseResult.value);
  }
}

// A text met for the first time is lexed and parsed in full.
void FirstTime(benchmark::State& state, const char* utf8)
{
  Session s = runningLoop();
  const Text text = fromUtf8Literal(utf8);
  for (auto _ : state) {
    s.parseCache.reset();
    ParseExpr(s, text, 10);
    benchmark::DoNotOptimize(s.parseResult.value);
  }
}

BENCHMARK_CAPTURE(FirstTime, modulo, "(ι * 7 + 3) MOD 1000");
BENCHMARK_CAPTURE(Evaluate, modulo, "(ι * 7 + 3) MOD 1000");
BENCHMARK_CAPTURE(Evaluate, condition, "μ MOD 2 = 0");
BENCHMARK_CAPTURE(Evaluate, sum, "σ + μ DIV 2");
BENCHMARK_CAPTURE(Evaluate, increment, "κ + 1");
BENCHMARK_CAPTURE(Evaluate, bound, "1000000");
BENCHMARK_CAPTURE(Evaluate, real, "ι / 3 + 0.25");
BENCHMARK_CAPTURE(Evaluate, strings, "'abc' + 'def' < 'abd'");

}  // namespace
}  // namespace kyps

BENCHMARK_MAIN();
