/*
 * Checks a bounded history of values. Entries come back whole even when they hold commas or are
 * empty, and text() joins them with commas. Once more than kMaxEntries have been appended the
 * oldest go and dropped() turns true, and clear() resets both. Integers appended as numbers must
 * read back exactly like their decimal texts through last, size, entries and text, whatever the
 * mix with text entries and across the dropping of old ones.
 */
#include "core/tables/value_history.h"

#include <gtest/gtest.h>

#include <string>

#include "support/greek.h"

namespace kyps::test {
namespace {

std::vector<std::string> entriesOf(const ValueHistory& h)
{
  std::vector<std::string> out;
  for (const Text& e : h.entries()) out.push_back(U(e));
  return out;
}

TEST(ValueHistory, EntriesComeBackWholeWhateverTheyHold)
{
  ValueHistory h;
  for (const char* v : {"5", "'α,β'", "", "7"}) h.append(G(v));
  EXPECT_EQ(entriesOf(h), (std::vector<std::string>{"5", "'α,β'", "", "7"}));
  // The joined text adds no quoting, so the comma inside 'α,β' and the empty entry appear as they
  // are.
  EXPECT_EQ(U(h.text()), "5,'α,β',,7");
  EXPECT_EQ(h.last(), "7");
  EXPECT_FALSE(h.dropped());
}

TEST(ValueHistory, KeepsTheNewestEntriesAndSaysOlderOnesWentAway)
{
  ValueHistory h;
  const size_t total = 3 * ValueHistory::kMaxEntries + 17;
  for (size_t i = 1; i <= total; ++i) h.append(std::to_string(i));
  EXPECT_TRUE(h.dropped());
  ASSERT_EQ(h.size(), ValueHistory::kMaxEntries);
  const std::vector<Text> entries = h.entries();
  // With total = 3 * kMaxEntries + 17, the oldest entry kept is total - kMaxEntries + 1, so
  // exactly the newest kMaxEntries survive.
  EXPECT_EQ(entries.front(), std::to_string(total - ValueHistory::kMaxEntries + 1));
  EXPECT_EQ(entries.back(), std::to_string(total));
  EXPECT_EQ(h.last(), std::to_string(total));
  // The joined text begins with the oldest surviving entry and its comma.
  EXPECT_EQ(h.text().substr(0, entries.front().size() + 1), entries.front() + ",");
  h.clear();
  EXPECT_TRUE(h.empty());
  EXPECT_FALSE(h.dropped());
}

// Integers kept as numbers read back exactly as the same values appended as
// texts, whatever the mix, across the letting go of old entries.
TEST(ValueHistory, IntegersReadBackAsTheirTexts)
{
  // textEvery 0 appends only integers and 1 only texts, while the other values mix the two at
  // different rates.
  for (const size_t textEvery : {0, 1, 3, 700, 1500}) {
    ValueHistory numbers, texts;
    const size_t total = 2 * ValueHistory::kMaxEntries + 333;
    for (size_t i = 1; i <= total; ++i) {
      // Values lie between -50000 and 50002, so negatives appear; for example i = 1 gives 7919 -
      // 50000 = -42081.
      const auto v = static_cast<std::int64_t>(i * 7919 % 100003) - 50000;
      if (textEvery && i % textEvery == 0) {
        numbers.append("'x'");
        texts.append("'x'");
      } else {
        numbers.appendInteger(v);
        texts.append(std::to_string(v));
      }
      // last() is compared at i = 5 and at every 997th append, including after old entries have
      // been dropped.
      if (i % 997 == 0 || i == 5) {
        EXPECT_EQ(numbers.last(), texts.last()) << i;
      }
    }
    EXPECT_EQ(numbers.size(), texts.size()) << textEvery;
    EXPECT_EQ(numbers.dropped(), texts.dropped()) << textEvery;
    EXPECT_EQ(numbers.entries(), texts.entries()) << textEvery;
    EXPECT_EQ(numbers.text(), texts.text()) << textEvery;
  }
}

}  // namespace
}  // namespace kyps::test
