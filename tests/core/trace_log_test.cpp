#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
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
// with text records, and count against the byte limit by their packed size.
TEST(TraceLog, IntegerRecordsReadBackAsTheirDecimalText)
{
  TraceLog trace;
  const int module = trace.moduleNumber("P", "M");
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
  constexpr auto highest = std::numeric_limits<std::int64_t>::max();
  const std::int64_t values[] = {-305, 0, 63, -64, 64, 1000003, lowest, highest};
  trace.append(2, module, "s", "007");
  for (size_t i = 0; i < std::size(values); ++i)
    trace.appendInteger(static_cast<int>(i) + 3, module, "v" + std::to_string(i), values[i], i == 2);
  EXPECT_EQ(trace[0].value, "007");
  for (size_t i = 0; i < std::size(values); ++i) {
    const TptSym r = trace[i + 1];
    EXPECT_EQ(r.line, static_cast<int>(i) + 3);
    EXPECT_EQ(r.name, "v" + std::to_string(i));
    EXPECT_EQ(r.value, std::to_string(values[i]));
    EXPECT_EQ(r.binding, i == 2);
  }

  // 1000003 packs into 3 bytes: "ab" and it need 5, and the big text leaves exactly 5.
  trace.clear();
  const int again = trace.moduleNumber("P", "M");
  trace.append(1, again, "", std::string(TraceLog::kMaxTextBytes - 5, 'x'));
  trace.appendInteger(2, again, "ab", 1000003);
  EXPECT_FALSE(trace.cut());
  trace.appendInteger(3, again, "ab", 0);
  EXPECT_TRUE(trace.cut());
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1].value, "1000003");
}

}  // namespace
}  // namespace kyps
