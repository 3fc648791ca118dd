// The closer look at a line whose expression has a syntax error.
#include <gtest/gtest.h>

#include "report/detailed_error_check.h"
#include "report/reporter.h"
#include "support/greek.h"
#include "support/recording_front_end.h"

namespace kyps {
namespace {
using test::G;

// One line handed to DetailedErrorCheck and the report it should give; col and len are the mark's
// 1-based column and length, and an empty message means the check should find nothing.
struct Case {
  const char* line;
  int col, len;
  const char* message;
  const char* detailPart;  // a piece of the detail, "" for none
};

TEST(DetailedErrorCheck, FindsTheLikelyCause)
{
  const Case cases[] = {
      {"ΓΡΑΨΕ \"Α\"", 7, 1, "Μη-έγκυρο σύμβολο.", "το σύμβολο των διπλών εισαγωγικών"},
      {"ΓΡΑΨΕ ‘Α’", 7, 1, "Μη-έγκυρο σύμβολο.", "τυπογραφικής αποστρόφου"},
      {"α <--\u00A01", 6, 1, "Μη-έγκυρο σύμβολο.", "αδιάσπαστου κενού"},
      {"ΓΡΑΨΕ ΄Α΄", 7, 1, "Μη-έγκυρο σύμβολο.", "το σύμβολο του τόνου"},
      {"ΓΡΑΨΕ 'Α", 7, 1, "Η απόστροφος δεν κλείνει σωστά.", ""},
      {"α <-- (1 + 2", 0, 0, "Σφάλμα στις παρενθέσεις.", "Παρενθέσεις που ανοίγουν: 1<br>Παρενθέσεις που κλείνουν: 0"},
      {"α <-- Β[1]]", 0, 0, "Σφάλμα στις αγκύλες.", "Αγκύλες που κλείνουν: 2"},
      {"ΓΡΑΨΕ 'Α\"(' + 1", 0, 0, "", ""},     // inside a constant: nothing to say
      {"α <-- 1 + ! σχόλιο \"(", 0, 0, "", ""},  // the comment is not looked at
  };
  for (const Case& c : cases) {
    test::RecordingFrontEnd ui;
    Session s;
    s.ui = &ui;
    s.code = {G("ΑΡΧΗ"), G(c.line)};
    // found is only read for the cases with no message; for the others the report itself, in
    // s.error and ui.marks, is what gets checked.
    int found = 0;
    RunCommand(s, [&] { found = DetailedErrorCheck(s, 1); });
    if (*c.message == '\0') {
      EXPECT_EQ(found, 0) << c.line;
      EXPECT_TRUE(NoError(s)) << c.line;
      continue;
    }
    EXPECT_EQ(s.error.message, G(c.message)) << c.line;
    EXPECT_NE(s.error.detail.find(G(c.detailPart)), Text::npos) << c.line;
    ASSERT_EQ(ui.marks.size(), 1u) << c.line;
    EXPECT_EQ(ui.marks[0].line, 2);
    EXPECT_EQ(ui.marks[0].column, c.col) << c.line;
    EXPECT_EQ(ui.marks[0].length, c.len) << c.line;
  }
}

// With WatchEvaluation the check returns instead of stopping; the line's double quote and unclosed
// parenthesis give two findings, and the message left recorded is the parenthesis one.
TEST(DetailedErrorCheck, RecordsEveryFindingDuringWatchEvaluation)
{
  Session s;
  s.code = {G("\"α (")};
  s.run.WatchEvaluation = true;
  EXPECT_EQ(DetailedErrorCheck(s, 0), 2);
  EXPECT_EQ(s.error.message, G("Σφάλμα στις παρενθέσεις."));
}

// The number after '#' is taken as a position in the text: 3 lies within the six characters of
// "abcdef" and is returned, while 30 lies past them and gives -1, as does a message without '#'.
TEST(ParserErrorPos, ReadsTheNumberAfterTheHash)
{
  EXPECT_EQ(ParserErrorPos("syntax error at # 3", "abcdef"), 3);
  EXPECT_EQ(ParserErrorPos("syntax error at # 30", "abcdef"), -1);
  EXPECT_EQ(ParserErrorPos("no position", "abc"), -1);
}

}  // namespace
}  // namespace kyps
