// The error reporter: the page, the marks, the help topic and the first-error rule.
#include <gtest/gtest.h>

#include "report/markup.h"
#include "report/pages.h"
#include "report/reporter.h"
#include "support/greek.h"
#include "support/recording_front_end.h"

namespace kyps {
namespace {
using test::G;

// The opening of each table row on a message page: size 2 for the message and detail, size 1 for
// the hint, and a bold row for the line heading, whose </b> closes after "Γραμμή N • ".
const char* kRow = R"(<table border="0"><tr><td width="20"><center></td><td><FONT size="2" style="font-family:Verdana;">)";
const char* kSmallRow = R"(<table border="0"><tr><td width="20"><center></td><td><FONT size="1" style="font-family:Verdana;">)";
const char* kLineRow = R"(<table border="0"><tr><td width="20"><center></td><td><b><FONT size="2" style="font-family:Verdana;">)";

// The three lines are chosen for the help-topic test: leading spaces and lowercase before γράψε,
// the underscored γράψε_, and ΑΝ.
struct ReporterFixture : ::testing::Test {
  ReporterFixture()
  {
    s.ui = &ui;
    s.code = {G("  γράψε \"Α\""), G("γράψε_ 1"), G("ΑΝ x ΤΟΤΕ")};
  }
  // CreateError ends the command it runs in, so it is called inside RunCommand, which lets the
  // test read the report afterwards.
  void report(int line, int col, int len, const char* msg, const char* detail = "", const char* hint = "")
  {
    RunCommand(s, [&] { CreateError(s, line, col, len, G(msg), G(detail), G(hint)); });
  }
  test::RecordingFrontEnd ui;
  Session s;
};

TEST_F(ReporterFixture, PageWithLineDetailAndHint)
{
  report(2, 3, 4, "Λάθος.", "Λεπτομέρεια", "Υπόδειξη");
  // The line heading, the detail and the hint each get their own row, with <hr> between them, and
  // the hint is in the smaller font.
  EXPECT_EQ(ui.lastPage(), "<html><body>" + std::string(kLineRow) + G("Γραμμή 2 • </b>Λάθος.") +
                               "</td></tr></table><hr>" + kRow + G("Λεπτομέρεια") +
                               "</td></tr></table><hr>" + kSmallRow + G("Υπόδειξη") +
                               "</td></tr></table></body></html>");
  EXPECT_FALSE(NoError(s));
  EXPECT_EQ(s.error.hint, G("Υπόδειξη"));
  EXPECT_TRUE(ui.helpCaption.empty());  // an error with a hint offers no topic
}

TEST_F(ReporterFixture, PageWithoutLine)
{
  report(0, 0, 0, "Χωρίς γραμμή.");
  EXPECT_EQ(ui.lastPage(), "<html><body>" + std::string(kRow) + G("Χωρίς γραμμή.") +
                               "</td></tr></table></body></html>");
  EXPECT_TRUE(ui.marks.empty());
  EXPECT_TRUE(ui.helpCaption.empty());
}

TEST_F(ReporterFixture, OnlyTheFirstErrorIsShown)
{
  // The first CreateError throws ErrorAbort; catching it lets a second report run in the same
  // command, which must leave the first message and a single page.
  RunCommand(s, [&] {
    try {
      CreateError(s, 1, 0, 0, G("Πρώτο"));
    } catch (const ErrorAbort&) {
    }
    CreateError(s, 2, 0, 0, G("Δεύτερο"));
  });
  EXPECT_EQ(s.error.message, G("Πρώτο"));
  EXPECT_EQ(ui.pages.size(), 1u);
}

TEST_F(ReporterFixture, MarksAndUnderlines)
{
  report(1, 9, 3, "x");
  ASSERT_EQ(ui.marks.size(), 1u);
  EXPECT_TRUE(ui.marks[0].underline);
  EXPECT_EQ(ui.marks[0].column, 9);

  ClearError(s);
  ui.marks.clear();
  // With offset -1 the mark is still made on the given line but without the underline.
  s.parse.offset = -1;  // an expression with no place in the editor
  report(1, 9, 3, "x");
  EXPECT_FALSE(ui.marks.at(0).underline);
  EXPECT_EQ(ui.marks[0].line, 1);
}

TEST_F(ReporterFixture, HelpTopicByTheLinesFirstWord)
{
  report(1, 0, 0, "x");
  EXPECT_EQ(ui.helpCaption, G("Βοήθεια για την εντολή \"ΓΡΑΨΕ\""));
  EXPECT_FALSE(ui.helpPage.empty());
  EXPECT_EQ(s.helpTopic, ui.helpPage);

  ClearError(s);
  report(2, 0, 0, "x");  // ΓΡΑΨΕ_ has no topic of its own
  EXPECT_TRUE(ui.helpCaption.empty());

  ClearError(s);
  report(3, 0, 0, "x");
  EXPECT_EQ(ui.helpCaption, G("Βοήθεια για την εντολή \"ΑΝ\""));
}

TEST_F(ReporterFixture, WatchEvaluationOnlyRecords)
{
  // During watch evaluation CreateError only records the message: NoError stays true, no page is
  // written and stopRun is never called.
  s.run.WatchEvaluation = true;
  bool stopped = false;
  s.stopRun = [&] { stopped = true; };
  CreateError(s, 1, 0, 0, G("Καταγραφή"), G("λ"), G("υ"));  // returns, no abort
  EXPECT_EQ(s.error.message, G("Καταγραφή"));
  EXPECT_TRUE(NoError(s));
  EXPECT_TRUE(ui.pages.empty());
  EXPECT_FALSE(stopped);
}

TEST(Markup, ProgramTextIsEscaped)
{
  // The text is put in double quotes between CodeFont and TextFont, with <, & and " turned into
  // entities.
  EXPECT_EQ(CodeName(G("α<β & \"γ\"")), CodeFont() + G("\"α&lt;β &amp; &quot;γ&quot;\"") + TextFont());
}

TEST(FixedPages, TextsAndCheckPassed)
{
  test::RecordingFrontEnd ui;
  Session s;
  s.ui = &ui;
  // The page has no <html> wrapper, unlike an error page, and the check is recorded as passed.
  DisplayCorrect(s);
  EXPECT_EQ(ui.lastPage(), "<body>" + std::string(kRow) + G("Δεν εντοπίστηκαν σφάλματα.") + "</td></tr></table></body>");
  EXPECT_TRUE(s.run.CheckPassed);
  DisplayWelcome(s);
  EXPECT_NE(ui.lastPage().find(G(R"(<td width="100"><center></td><td><FONT size="2" style="font-family:Verdana;"><br>Καλωσορίσατε στη <b>Κυψελίδα</b> !)")),
            Text::npos);
  DisplayExecStart(s);
  EXPECT_NE(ui.lastPage().find(G("</td></tr></table><hr>")), Text::npos);
}

}  // namespace
}  // namespace kyps
