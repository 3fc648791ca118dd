#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/tables/trace.h"

namespace kyps {
namespace {

TEST(TraceLog, KeepsTheFirstRecordsUpToTheLimitAndSaysItWasCut)
{
  TraceLog trace;
  const int module = trace.moduleNumber("P", "M");
  for (size_t i = 0; i < TraceLog::kMaxRecords + 10; ++i) trace.append(static_cast<int>(i % 7) + 1, module, "i", "1");
  EXPECT_EQ(trace.size(), TraceLog::kMaxRecords);
  EXPECT_TRUE(trace.cut());
  EXPECT_EQ(trace[TraceLog::kMaxRecords - 1].line, static_cast<int>((TraceLog::kMaxRecords - 1) % 7) + 1);
  trace.clear();
  EXPECT_FALSE(trace.cut());
  EXPECT_TRUE(trace.empty());
}

TEST(TraceLog, LongTextsStopAtTheByteLimit)
{
  TraceLog trace;
  const int module = trace.moduleNumber("P", "M");
  const std::string value(1 << 20, 'x');
  for (int i = 0; i < 40; ++i) trace.append(1, module, "s", value);
  EXPECT_TRUE(trace.cut());
  EXPECT_EQ(trace.size(), TraceLog::kMaxTextBytes / ((1 << 20) + 1));
  EXPECT_EQ(trace[0].value.size(), value.size());
}

// Records whose texts fill several blocks, each read back whole from its
// own block; a name too long for a record is refused like one past the limits.
TEST(TraceLog, ReadsEveryRecordBackFromItsBlock)
{
  TraceLog trace;
  const int a = trace.moduleNumber("P", "M");
  const int b = trace.moduleNumber("F", "Σ");
  const std::string padding(1000, 'x');
  for (int i = 0; i < 6000; ++i)
    trace.append(i + 1, i % 2 ? b : a, "v" + std::to_string(i), std::to_string(i) + padding, i % 3 == 0);
  for (const size_t i : {0, 2097, 2098, 4500, 5999}) {
    const TptSym r = trace[i];
    EXPECT_EQ(r.line, static_cast<int>(i) + 1);
    EXPECT_EQ(r.name, "v" + std::to_string(i));
    EXPECT_EQ(r.value, std::to_string(i) + padding);
    EXPECT_EQ(r.moduleName, i % 2 ? "F" : "P");
    EXPECT_EQ(r.binding, i % 3 == 0);
  }
  EXPECT_FALSE(trace.cut());
  trace.append(1, a, std::string(70000, 'n'), "1");
  EXPECT_TRUE(trace.cut());
  EXPECT_EQ(trace.size(), 6000u);
}

// Integers kept as numbers read back as the texts they stand for, in order
// with text records, and count against the byte limit as 8 bytes each.
TEST(TraceLog, IntegerRecordsReadBackAsTheirDecimalText)
{
  TraceLog trace;
  const int module = trace.moduleNumber("P", "M");
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
  trace.appendInteger(3, module, "i", -305);
  trace.append(4, module, "s", "007");
  trace.appendInteger(5, module, "k", lowest, true);
  trace.appendInteger(6, module, "", 0);
  const std::pair<const char*, std::string> expected[] = {
      {"i", "-305"}, {"s", "007"}, {"k", std::to_string(lowest)}, {"", "0"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(trace[i].line, static_cast<int>(i) + 3);
    EXPECT_EQ(trace[i].name, expected[i].first);
    EXPECT_EQ(trace[i].value, expected[i].second);
    EXPECT_EQ(trace[i].binding, i == 2);
  }

  // The records above hold 30 bytes; this one leaves 10, one integer's named "ab".
  const std::string value(TraceLog::kMaxTextBytes - 40, 'x');
  trace.append(7, module, "", value);
  trace.appendInteger(8, module, "ab", 1);
  EXPECT_FALSE(trace.cut());
  trace.appendInteger(9, module, "ab", 2);
  EXPECT_TRUE(trace.cut());
  EXPECT_EQ(trace.size(), 6u);
  EXPECT_EQ(trace[5].value, "1");
}

}  // namespace
}  // namespace kyps
