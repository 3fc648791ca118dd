// Message pages turned into terminal text.
#include <gtest/gtest.h>

#include "report/markup.h"
#include "cli/page_text.h"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;

// PageToText puts each row on a line of its own, turns <br> into a line break, drops <b> and <hr>,
// decodes &amp;, and shows the CodeName text quoted with its < intact.
TEST(PageToText, RowsOnTheirOwnLinesWithEntitiesDecoded)
{
  const Text page = "<html><body>" + RowPrefix() + G("<b>Γραμμή 3 • </b>Λάθος ") + CodeName("a<b") +
                    RowEnd() + "<hr>" + RowPrefix() + G("ένα<br>δύο") + RowEnd() + "<hr>" +
                    RowPrefix(true) + G("υπόδειξη &amp; άλλο") + RowEnd() + "</body></html>";
  EXPECT_EQ(PageToText(page), "Γραμμή 3 • Λάθος \"a<b\"\nένα\nδύο\nυπόδειξη & άλλο\n");
}

TEST(PageToText, ComparisonTableRowsBecomeLines)
{
  // Each row of the comparison table becomes one line of the form label : value.
  const Text page = RowPrefix() + CompareTable(G("Αναμενόταν"), "x", G("Βρέθηκε"), "y") + RowEnd();
  EXPECT_EQ(PageToText(page), "Αναμενόταν : x\nΒρέθηκε : y\n");
}

}  // namespace
}  // namespace kyps
