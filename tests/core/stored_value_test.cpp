// A stored value whose integer is given alone writes its text when it is
// first read, and any other write replaces it whole.
#include "core/tables/stored_value.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kyps {
namespace {

TEST(StoredValue, AnIntegerGivenAloneReadsAsItsDecimalText)
{
  StoredValue v = "'κείμενο'";
  v.assignInteger(-305);
  EXPECT_FALSE(v.empty());
  EXPECT_EQ(v.reading(), StoredValue::Reading::Integer);
  EXPECT_EQ(v.integer(), -305);
  const StoredValue copy = v;  // copied before its text was ever written
  EXPECT_EQ(copy.text(), "-305");
  EXPECT_TRUE(v == "-305");
  EXPECT_EQ(std::string_view(v), "-305");
}

TEST(StoredValue, AnyOtherWriteReplacesTheTextNotYetWritten)
{
  StoredValue v;
  v.assignInteger(42);
  v = "007";
  EXPECT_EQ(v.text(), "007");
  EXPECT_EQ(v.reading(), StoredValue::Reading::Unread);

  v.assignInteger(12345);
  v.assignInteger("9", 9);
  EXPECT_EQ(v.text(), "9");

  v.assignInteger(2026);
  v = std::string_view(v.text()).substr(1);  // a part of the value itself
  EXPECT_EQ(v.text(), "026");

  v.assignInteger(0);
  v = "";
  EXPECT_TRUE(v.empty());
}

// A copy takes an integer's digits as the number only while they are the
// text: a value emptied or overwritten since is no integer any more.
TEST(StoredValue, OnlyAnIntegersOwnDigitsAreTakenAsTheNumber)
{
  std::int64_t n = 0;
  StoredValue v;
  v.assignInteger(42);
  EXPECT_TRUE(v.integerText(n));
  EXPECT_EQ(n, 42);
  v.clear();
  EXPECT_TRUE(v.empty());
  EXPECT_FALSE(v.integerText(n));
  v.assignInteger("7", 7);
  v = "007";
  EXPECT_FALSE(v.integerText(n));
}

}  // namespace
}  // namespace kyps
