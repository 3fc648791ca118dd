// Feeds arbitrary bytes to ParseExpr: the first byte chooses how the
// expression is evaluated, the rest is its text (Windows-1253).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/reporter.h"
#include "core/text/charclass.h"
#include "expr/parse_expr.h"
#include "expr/quick_search.h"

namespace {

using namespace kyps;

// A running program's store with a few variables, an array and a name without a value.
void addRunningProgram(Session& s)
{
  // This is used when bit 4 of the mode byte is set. Otherwise addCheckedProgram fills SymTable1
  // instead of a run-time store.
  s.run.ExecActive = true;
  s.currentModule = "M";
  TQuickSymArr index;
  index.names.push_back({"M", 0});
  index.arrays.push_back({"M", 0});
  const char* rows[][3] = {{"A", "5", "\xC1\xCA\xC5\xD1\xC1\xC9\xC1"},  // ΑΚΕΡΑΙΑ
                           {"B", "2.5", "\xD0\xD1\xC1\xC3\xCC\xC1\xD4\xC9\xCA\xC7"},  // ΠΡΑΓΜΑΤΙΚΗ
                           {"S", "'x'", "\xD7\xC1\xD1\xC1\xCA\xD4\xC7\xD1\xC5\xD3"},  // ΧΑΡΑΚΤΗΡΕΣ
                           {"L", "\xC1\xCB\xC7\xC8\xC7\xD3", "\xCB\xCF\xC3\xC9\xCA\xC7"},  // ΑΛΗΘΗΣ, ΛΟΓΙΚΗ
                           {"T[1]", "1", "\xC1\xCA\xC5\xD1\xC1\xC9\xC1"},
                           {"T[2]", "-9223372036854775808", "\xC1\xCA\xC5\xD1\xC1\xC9\xC1"},
                           {"E", "", "\xC1\xCA\xC5\xD1\xC1\xC9\xC1"}};
  for (auto& row : rows) {
    s.symtable2.push_back({row[0], row[1], row[2], "M"});
    index.names.push_back({Normalised(row[0]), static_cast<int>(s.symtable2.size()) - 1});
  }
  // The first entry of names is a header whose row holds the index of the last entry. The seven
  // rows pushed after it make it 7, and QuickSort then orders entries 1 to 7.
  index.names[0].row = static_cast<int>(index.names.size()) - 1;
  // 5 is the position of T[2] in symtable2 (A, B, S, L, T[1], T[2], E counted from 0). The arrays
  // header is set to 1, its single entry.
  index.arrays.push_back({"T[2]", 5});
  index.arrays[0].row = 1;
  QuickSort(index.names, 1, index.names[0].row);
  s.quickIndex = {index};
  s.currentActivation = 1;
}

void addCheckedProgram(Session& s)
{
  s.currentModule = "M";
  s.SymTable1 = {{1, "A", "\xC1\xCA\xC5\xD1\xC1\xC9\xC5\xD3", "", "M", "1"},
                 {2, "K", "\xC1\xCA\xC5\xD1\xC1\xC9\xC5\xD3", "0", "M", "\xD3\xD4\xC1\xC8\xC5\xD1\xC1"},  // ΣΤΑΘΕΡΑ
                 {3, "T[1,1]", "\xC1\xCA\xC5\xD1\xC1\xC9\xC5\xD3", "", "M", "1"},
                 {3, "T[1,2]", "\xC1\xCA\xC5\xD1\xC1\xC9\xC5\xD3", "", "M", "1"}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Without a first byte there is no mode to read.
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Session s;
  s.code = {Text(text)};
  s.parse.currentLine = 1;
  // Only the six low bits of the mode byte are read: 1 watch evaluation, 2 trace filter 0 instead
  // of -1, 4 the running store, 8 array index, 16 constants only, 32 offset -1 instead of 3. Mode
  // 45 (1 + 4 + 8 + 32) sets watch evaluation, the running store, array index and offset -1.
  s.run.WatchEvaluation = mode & 1;
  s.parse.traceFilter = (mode & 2) ? 0 : -1;
  if (mode & 4) addRunningProgram(s);
  else addCheckedProgram(s);
  const bool arrayIndex = mode & 8, constantsOnly = mode & 16;
  const int offset = (mode & 32) ? -1 : 3;
  // The second evaluation replays the first, and must come to the same.
  ParseResult first;
  Text firstError;
  for (int pass = 0; pass < 2; ++pass) {
    // The error is cleared before each pass so that the second pass does not start with the first
    // pass's message already set.
    ClearError(s);
    RunCommand(s, [&] { ParseExpr(s, text, offset, arrayIndex, constantsOnly); });
    const ParseResult& r = s.parseResult;
    if (pass == 0) {
      // r refers to s.parseResult, which the second pass overwrites, so the first pass's result
      // and error message are copied out here.
      first = r;
      firstError = s.error.message;
    } else if (r.alpha != first.alpha || r.typos != first.typos || r.value != first.value ||
               r.message != first.message || r.start != first.start || r.spaces != first.spaces ||
               s.error.message != firstError) {
      // A mismatch aborts the process, which the fuzzing engine reports as a crash on this input.
      __builtin_trap();
    }
  }
  return 0;
}
