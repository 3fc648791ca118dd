#pragma once
// Charts of small programs. The check fills StrucTable2; the jump cells that
// the execution map leaves in it (leap1 and leap2) are written by each test
// from the table worked out by hand, so that a test holds whatever the check
// itself writes there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/check_command.h"
#include "flowchart/flowchart.h"
#include "flowchart/layout.h"
#include "support/greek.h"

namespace kyps::flowchart::test {
using kyps::test::G;
using kyps::test::U;

// The jump cells of one row: leap1 and, when not 0, leap2.
struct Leap {
  int row, leap1, leap2 = 0;
};

class ChartFixture : public ::testing::Test {
 protected:
  // Checks the program (it must pass) and writes its jump cells.
  void load(std::string_view programUtf8, const std::vector<Leap>& leaps)
  {
    s = Session{};
    s.code = SplitLines(G(programUtf8));
    ASSERT_TRUE(Elegxos_Action(s)) << U(s.error.message);
    for (StrucRow2& row : s.StrucTable2) row.leap1.clear(), row.leap2.clear(), row.leap3.clear();
    for (const Leap& l : leaps) {
      ASSERT_LE(l.row, s.StrucTable2.count());
      s.StrucTable2[l.row].leap1 = std::to_string(l.leap1);
      if (l.leap2 != 0) s.StrucTable2[l.row].leap2 = std::to_string(l.leap2);
    }
  }
  void construct(std::string_view programUtf8, const std::vector<Leap>& leaps)
  {
    load(programUtf8, leaps);
    chart = ConstructFlowchart(s, AverageWidthMetrics());
  }
  void build(std::string_view programUtf8, const std::vector<Leap>& leaps)
  {
    load(programUtf8, leaps);
    chart = BuildFlowchart(s);
  }

  // The block named "blockofline_" + line (+ suffix); fails the test when missing.
  const Block& named(const std::string& name) const
  {
    for (const Block& b : chart.diagram.blocks())
      if (b.name == name) return b;
    ADD_FAILURE() << "no block " << name;
    static const Block none;
    return none;
  }
  const Block& line(int n, const std::string& suffix = "") const
  {
    return named("blockofline_" + std::to_string(n) + suffix);
  }
  // The side line with this name; fails the test when missing.
  const SideLine& connector(const std::string& name) const
  {
    for (const SideLine& l : chart.diagram.lines())
      if (l.name == name) return l;
    ADD_FAILURE() << "no line " << name;
    static const SideLine none;
    return none;
  }
  const Block& blockAt(LineEnd end) const { return chart.diagram.block(end.block); }
  // The line runs from point p of one named block to point q of another,
  // with this label (UTF-8).
  void expectLine(const std::string& name, const std::string& from, int p, const std::string& to, int q,
                  const char* labelUtf8 = "") const
  {
    SCOPED_TRACE(name);
    const SideLine& l = connector(name);
    if (!chart.diagram.has(l.source.block) || !chart.diagram.has(l.target.block)) {
      ADD_FAILURE() << "line without ends";
      return;
    }
    EXPECT_EQ(blockAt(l.source).name, from);
    EXPECT_EQ(l.source.point, p);
    EXPECT_EQ(blockAt(l.target).name, to);
    EXPECT_EQ(l.target.point, q);
    EXPECT_EQ(U(l.label.text), labelUtf8);
  }
  // The block of entry i of the block list.
  const Block& entryBlock(int i) const
  {
    return chart.diagram.block(chart.blocks.at(static_cast<size_t>(i)).Block);
  }

  Session s;
  Flowchart chart;
};

}  // namespace kyps::flowchart::test
