/*
 * Builds one Tmodule by hand in an empty Session and checks that DumpTables renders it under a
 * Modules header as one tab-separated row, with its parameters joined as name: type and separated
 * by "; ".
 */
#include <gtest/gtest.h>

#include "cli/dump_tables.h"
#include "support/greek.h"

namespace kyps::test {
namespace {

TEST(DumpTables, ModuleTableListsParametersWithTheirTypes)
{
  Session s;
  Tmodule m;
  m.FirstRow = 7;
  m.Name = G("Μέγιστο");
  m.Kind = G("ΣΥΝΑΡΤΗΣΗ");
  m.ResultType = G("ΑΚΕΡΑΙΕΣ");
  m.ParamCount = 2;
  // Params is filled from index 1 and slot 0 stays empty; the row shows only slots 1 and 2, which
  // matches the ParamCount of 2.
  m.Params.resize(3);
  m.Params[1].Name = G("α");
  m.Params[1].Type = G("ΑΚΕΡΑΙΕΣ");
  m.Params[2].Name = G("Π");
  m.Params[2].Type = G("Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ");
  s.Modules.push_back(m);
  const std::string dump = cli::DumpTables(s);
  EXPECT_NE(dump.find("# Modules\nFirstRow\tKind\tName\tResultType\tParamCount\tParams\n"
                      "7\tΣΥΝΑΡΤΗΣΗ\tΜέγιστο\tΑΚΕΡΑΙΕΣ\t2\tα: ΑΚΕΡΑΙΕΣ; Π: Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ\n"),
            std::string::npos)
      << dump;
}

}  // namespace
}  // namespace kyps::test
