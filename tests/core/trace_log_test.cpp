#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kyps
