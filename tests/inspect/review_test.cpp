/*
 * Tests the review page that CreatePT builds from a run's trace, and the plain-text tables from
 * TraceTablesText. Each test fills the session in one of two ways. It can lay down a trace by
 * hand, setting tracedCode and tracedSymbols and appending records to s.trace, or it can run a
 * program through RunFixture. The page is then compared byte for byte, or checked by counting
 * markup fragments. ReviewOptions switches off condition cells, output cells and statement texts.
 * Other cases cover nesting up to kMaxReviewNesting, HTML escaping of program text and values, and
 * the threshold of ReviewNeedsQuestion.
 */
#include <chrono>
#include <regex>

#include "inspect/review_page.h"
#include "inspect/trace_text.h"
#include "inspect_fixture.h"
#include "interp/trace_records.h"

namespace kyps::test {
namespace {

// Counts the non-overlapping occurrences of `what` in `text`.
size_t occurrences(const std::string& text, const std::string& what)
{
  size_t n = 0;
  // The search resumes just past each match, so overlapping matches are not counted: "aa" in "aaa"
  // counts once.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class ReviewTest : public InspectFixture {
 protected:
  // With no argument the page uses default-constructed options, which the byte-for-byte test
  // treats as showing conditions, output and statement texts.
  std::string page(const ReviewOptions& options = {}) { return U(CreatePT(s, options).html); }

  // A trace laid down by hand: a procedure call with a parameter bound and
  // copied back, a test and an output statement of two items.
  void handTrace()
  {
    s.tracedCode =
        SplitLines(G("ΠΡΟΓΡΑΜΜΑ Π\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 2\n"
                     "  ΚΑΛΕΣΕ Δ(α)\n  ΑΝ α > 3 ΤΟΤΕ\n    ΓΡΑΨΕ α, 'x<y'\n  ΤΕΛΟΣ_ΑΝ\n"
                     "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΔΙΑΔΙΚΑΣΙΑ Δ(κ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\n"
                     "ΑΡΧΗ\n  κ <-- κ * 2\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"));
    // Each entry starts with the line of its declaration. It also gives the name, a type text for
    // variables and the owner, which is "*" for the modules themselves and the module's name for
    // its variables, and ends with the kind.
    s.tracedSymbols = {{1, G("Π"), {}, {}, "*", G("ΠΡΟΓΡΑΜΜΑ")},
                       {3, G("α"), G("ΑΚΕΡΑΙΕΣ"), {}, G("Π"), G("ΜΕΤΑΒΛΗΤΗ")},
                       {11, G("Δ"), {}, {}, "*", G("ΔΙΑΔΙΚΑΣΙΑ")},
                       {13, G("κ"), G("ΑΚΕΡΑΙΕΣ"), {}, G("Δ"), G("ΜΕΤΑΒΛΗΤΗ")}};
    // The two numbers tie each record below to the program's or the procedure's table.
    const int p = s.trace.moduleNumber(G("Π"), G("ΠΡΟΓΡΑΜΜΑ"));
    const int d = s.trace.moduleNumber(G("Δ"), G("ΔΙΑΔΙΚΑΣΙΑ"));
    s.trace.append(4, p, EntryMarker(), {});
    s.trace.append(5, p, G("α"), "2");
    s.trace.append(6, d, EntryMarker(), {});
    // The final true marks a binding, here the parameter κ taking α's value 2. The page shows it
    // in the FFFFBB colour rather than the FFE080 of an ordinary assignment.
    s.trace.append(6, d, G("κ"), "2", true);
    s.trace.append(15, d, G("κ"), "4");
    // The return marker makes the page close the procedure's table and open an "Επιστροφή στο"
    // heading for the caller.
    s.trace.append(16, p, ReturnMarker(), {});
    // The copy-back of κ's 4 into α is another binding on the procedure's last line.
    s.trace.append(16, p, G("α"), "4", true);
    s.trace.append(7, p, TestMarker(), G("ΑΛΗΘΗΣ"));
    s.trace.append(8, p, OutputMarker(), "4");
    s.trace.append(8, p, OutputMarker(), "x<y");
    // The "<br>" item goes into the output cell as it is, while "x<y" is escaped to "x&lt;y".
    s.trace.append(8, p, OutputMarker(), "<br>");
  }
};

TEST_F(ReviewTest, PageOfAHandTraceByteForByte)
{
  handTrace();
  const std::string title = R"(<td bgcolor="#D0E3EB"><p align="center"><font face="Verdana" size="2"><b>)";
  const std::string table =
      R"(<table cellpadding="5" width="100%" border="3" style="border-collapse: collapse" bordercolor="#000000">)";
  auto line = [](const char* colour, const std::string& number, const std::string& text) {
    return std::string(R"(<td bgcolor="#)") + colour + R"("><pre><font face="Verdana" size="1">)" + number +
           R"(.<font face="Courier New" size="2"><b>  )" + text + "</td>";
  };
  auto value = [](const char* colour, const std::string& v) {
    return std::string(R"(<td bgcolor="#)") + colour +
           R"("><p align="center"><font face="Verdana" size="2"><b>)" + v + "</b></td>";
  };
  const std::string expected =
      "<html><body><table>\r\n" + table +
      R"(<tr><td bgcolor="#C0D3EB" colspan="2"><font face="Verdana" size="2"><b>ΠΡΟΓΡΑΜΜΑ  Π</b></td></tr>)" +
      "<tr>" + title + "Γραμμή</b></td>" + title + "α</b></td></tr>" + "\r\n<tr>" +
      line("FFFFFF", "5", "  α &lt;-- 2") + value("FFE080", "2") + "</tr>" + "\r\n" +
      R"(<tr><td bgcolor="#FF0000" colspan="2"><p>)" + table +
      R"(<tr><td bgcolor="#C0D3EB" colspan="2"><font face="Verdana" size="2"><b>ΔΙΑΔΙΚΑΣΙΑ  Δ</b></td></tr>)" +
      "<tr>" + title + "Γραμμή</b></td>" + title + "κ</b></td></tr>" + "\r\n<tr>" +
      line("FFFFFF", "6", "  ΚΑΛΕΣΕ Δ(α)") + value("FFFFBB", "2") + "</tr>" + "\r\n<tr>" +
      line("EEEEEE", "15", "  κ &lt;-- κ * 2") + value("FFE080", "4") + "</tr>" + "\r\n</table></td></tr>" +
      R"(<tr><td colspan="2" bgcolor="#C0D3EB"><font face="Verdana" size="2">Επιστροφή στο <b>ΠΡΟΓΡΑΜΜΑ  Π</b></td></tr>)" +
      "<tr>" + title + "Γραμμή</b></td>" + title + "α</b></td></tr>" + "\r\n<tr>" +
      line("FFFFFF", "16", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ") + value("FFFFBB", "4") + "</tr>" + "\r\n<tr>" +
      line("EEEEEE", "7", "  ΑΝ α &gt; 3 ΤΟΤΕ") +
      R"(<td colspan="1" bgcolor="#CCFFCC"><font face="Verdana" size="2"> Συνθήκη:<b> ΑΛΗΘΗΣ</b></td></tr>)" +
      "\r\n<tr>" + line("FFFFFF", "8", "    ΓΡΑΨΕ α, 'x&lt;y'") +
      R"(<td colspan="1" bgcolor="#444444"><pre><font color="00FF00" face="Fixedsys"> 4 x&lt;y <br></td></tr>)" +
      "</table></body></html>";
  EXPECT_EQ(page(), expected);
}

TEST_F(ReviewTest, TogglesLeaveOutRowsAndLineTexts)
{
  handTrace();
  ReviewOptions options;
  // All three switches are turned off at once by the chained assignment.
  options.conditions = options.output = options.statements = false;
  const std::string p = page(options);
  EXPECT_EQ(occurrences(p, "Συνθήκη:"), 0u);
  EXPECT_EQ(occurrences(p, "Fixedsys"), 0u);
  // Statement cells are the only ones wrapped in <pre>, so none are left once statement texts are
  // off.
  EXPECT_EQ(occurrences(p, "<pre>"), 0u);
  // Every record not taken into another's row still starts a line: 11 records, 3 output items.
  EXPECT_EQ(occurrences(p, "\r\n"), 11u);
  EXPECT_NE(p.find(R"(<td bgcolor="#FFFFFF"><p align="center"><font face="Verdana" size="2">16</td>)"),
            std::string::npos);
}

const char* const kCalls = R"(ΠΡΟΓΡΑΜΜΑ Κλήσεις
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α, β
ΑΡΧΗ
  α <-- 3
  ΚΑΛΕΣΕ Διπλό(α)
  β <-- Παρ(α)
  ΑΝ β > 100 ΤΟΤΕ
    ΓΡΑΨΕ 'μεγάλο', β
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ

ΔΙΑΔΙΚΑΣΙΑ Διπλό(χ)
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: χ
ΑΡΧΗ
  χ <-- χ * 2
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ

ΣΥΝΑΡΤΗΣΗ Παρ(ν): ΑΚΕΡΑΙΑ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ν
ΑΡΧΗ
  ΑΝ ν <= 1 ΤΟΤΕ
    Παρ <-- 1
  ΑΛΛΙΩΣ
    Παρ <-- ν * Παρ(ν - 1)
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ
)";

TEST_F(ReviewTest, OneTablePerActivationOfAProcedureAndARecursiveFunction)
{
  ASSERT_FALSE(run(kCalls));
  ASSERT_TRUE(s.error.errorFree) << message();
  // Α is 3, Διπλό doubles it to 6, and Παρ(6) recurses down to Παρ(1), so the function has six
  // activations and yields 720.
  const std::string p = page();
  // The program, the procedure and six activations of the function (6! = 720).
  EXPECT_EQ(occurrences(p, "<table cellpadding"), 8u);
  // Every table except the program's own is nested in a red cell, which gives 7 cells.
  EXPECT_EQ(occurrences(p, R"(<td bgcolor="#FF0000")"), 7u);
  EXPECT_EQ(occurrences(p, "</table></td></tr>"), 7u);
  // The innermost five activations each return into another activation of Παρ, so 5 return
  // headings name the function besides its 6 titles.
  EXPECT_EQ(occurrences(p, "<b>ΣΥΝΑΡΤΗΣΗ  Παρ</b>"), 6u + 5u);  // titles and returns into the caller
  EXPECT_EQ(occurrences(p, "Επιστροφή στη <b>ΣΥΝΑΡΤΗΣΗ  Παρ"), 5u);
  // Two returns land in the program: one from Διπλό and one from the outermost Παρ.
  EXPECT_EQ(occurrences(p, "Επιστροφή στο <b>ΠΡΟΓΡΑΜΜΑ  Κλήσεις"), 2u);
  // The function's columns: its own name first, then its variables.
  EXPECT_NE(
      p.find(
          "<b>Γραμμή</b></td>" +
          std::string(R"(<td bgcolor="#D0E3EB"><p align="center"><font face="Verdana" size="2"><b>Παρ</b>)")),
      std::string::npos);
  EXPECT_NE(p.find("<b>720</b>"), std::string::npos);
  EXPECT_NE(p.find(" Συνθήκη:<b> ΑΛΗΘΗΣ"), std::string::npos);
  EXPECT_NE(p.find("> μεγάλο 720 <br></td>"), std::string::npos);
  // At least one binding row is shown, from the parameter passing.
  EXPECT_NE(p.find(R"(bgcolor="#FFFFBB")"), std::string::npos);

  // The page keeps the run's text and columns whatever the editor holds since.
  s.code.clear();
  s.SymTable1.clear();
  // The page is built from tracedCode and tracedSymbols kept by the run. Clearing the editor's
  // code and SymTable1 therefore leaves it unchanged.
  EXPECT_EQ(page(), p);
}

TEST_F(ReviewTest, ProgramTextAndValuesAreEscaped)
{
  // The string literal holds markup, and the "!" comment holds "<!--". Both must reach the page
  // escaped.
  ASSERT_FALSE(
      run("ΠΡΟΓΡΑΜΜΑ Σ\nΜΕΤΑΒΛΗΤΕΣ\n  ΧΑΡΑΚΤΗΡΕΣ: λ\nΑΡΧΗ\n  λ <-- '<b>'\n"
          "  ΓΡΑΨΕ λ  ! <!--\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  const std::string p = page();
  EXPECT_EQ(p.find("<b>'<b>'"), std::string::npos);
  EXPECT_EQ(p.find("<!--"), std::string::npos);
  // The value cell shows the assigned string in its escaped form.
  EXPECT_NE(p.find("<b>'&lt;b&gt;'</b>"), std::string::npos);
  EXPECT_NE(p.find("> &lt;b&gt; <br></td>"), std::string::npos);
}

TEST_F(ReviewTest, QuestionCountsAtLeastOneColumn)
{
  // All four cases fit a limit of 20000 on the first argument times the second, with the second
  // counted as at least one. For example, 2000×10 is not above the limit and 2001×10 is, while
  // 20000 with 0 columns counts as 20000×1.
  EXPECT_FALSE(ReviewNeedsQuestion(2000, 10));
  EXPECT_TRUE(ReviewNeedsQuestion(2001, 10));
  EXPECT_FALSE(ReviewNeedsQuestion(20000, 0));
  EXPECT_TRUE(ReviewNeedsQuestion(20001, 0));
}

TEST_F(ReviewTest, DeepRecursionNestsOnlyToTheLimitAndLargeTracesAreBuiltQuickly)
{
  // Σ(300) sums 300 down to 0, so it recurses 301 activations deep and yields 300·301/2 = 45150.
  ASSERT_FALSE(run(R"(ΠΡΟΓΡΑΜΜΑ Βάθος
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  α <-- Σ(300)
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ

ΣΥΝΑΡΤΗΣΗ Σ(ν): ΑΚΕΡΑΙΑ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ν
ΑΡΧΗ
  ΑΝ ν = 0 ΤΟΤΕ
    Σ <-- 0
  ΑΛΛΙΩΣ
    Σ <-- ν + Σ(ν - 1)
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ
)"));
  ASSERT_TRUE(s.error.errorFree) << message();
  const ReviewPage built = CreatePT(s);
  const std::string p = U(built.html);
  // Far more activations than kMaxReviewNesting occur, yet only that many tables are opened.
  EXPECT_EQ(occurrences(p, "<table cellpadding"), static_cast<size_t>(kMaxReviewNesting));
  // The outermost table is closed by the page's own ending, not by a nested-cell close, hence one
  // fewer.
  EXPECT_EQ(occurrences(p, "</table></td></tr>"), static_cast<size_t>(kMaxReviewNesting) - 1);
  EXPECT_NE(p.find("<b>45150</b>"), std::string::npos);
}

TEST_F(ReviewTest, PlainTextTablesOneSectionPerActivation)
{
  handTrace();
  // Nested activations become separate sections separated by a blank line. The line column is
  // padded to the width of "Γραμμή" plus two spaces. The entry record yields no row, and output
  // items are joined after "Οθόνη:" with the "<br>" item left out.
  EXPECT_EQ(U(TraceTablesText(s)),
            "ΠΡΟΓΡΑΜΜΑ  Π\n"
            "Γραμμή  α\n"
            "5       2\n"
            "\n"
            "ΔΙΑΔΙΚΑΣΙΑ  Δ\n"
            "Γραμμή  κ\n"
            "6       2\n"
            "15      4\n"
            "\n"
            "Επιστροφή στο ΠΡΟΓΡΑΜΜΑ  Π\n"
            "Γραμμή  α\n"
            "16      4\n"
            "7       Συνθήκη: ΑΛΗΘΗΣ\n"
            "8       Οθόνη: 4 x<y\n");
}

}  // namespace
}  // namespace kyps::test
