// The Windows-1253 text layer: codec, case, accents and the scanning helpers.
#include <gtest/gtest.h>

#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "core/text/integer_text.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;
using test::U;

TEST(Codec, EveryByteSurvivesTheRoundTrip)
{
  // Each of the 256 byte values, alone in a text, goes out to UTF-8 and back; no problem may be
  // reported and the same single byte must return.
  for (int b = 0; b < 256; ++b) {
    const Text one(1, static_cast<char>(b));
    const DecodeResult back = fromUtf8(toUtf8(one));
    EXPECT_TRUE(back.problems.empty()) << b;
    EXPECT_EQ(back.text, one) << b;
  }
}

TEST(Codec, GreekLettersAndPunctuation)
{
  EXPECT_EQ(G("Άλφα ς ΐ €"), "\xA2\xEB\xF6\xE1 \xF2 \xC0 \x80");
  EXPECT_EQ(U("\xD3\xD9"), "ΣΩ");
}

TEST(Codec, ArrowBecomesAssignmentAndOthersAreReported)
{
  // The arrow is read as the assignment symbol, while the character with no code-page form is
  // dropped, leaving the two spaces around it, and reported once.
  const DecodeResult r = fromUtf8("α ← 1\nβ ☺ 2");
  EXPECT_EQ(r.text, G("α <-- 1\nβ  2"));
  ASSERT_EQ(r.problems.size(), 1u);
  // Line and column are 1-based: β is column 1, the space column 2, and the dropped character
  // column 3, recorded by its code point.
  EXPECT_EQ(r.problems[0].line, 2);
  EXPECT_EQ(r.problems[0].column, 3);
  EXPECT_EQ(r.problems[0].codePoint, 0x263Au);
}

// Letters with oxia, the ano teleia and the Greek question mark, as Greek
// keyboards and word processors write them.
TEST(Codec, CanonicalEquivalentsReadAsTheCodePagesCharacters)
{
  const DecodeResult r = fromUtf8("\xE1\xBD\xB1\xE1\xBD\xB3\xE1\xBD\xB5\xE1\xBD\xB7\xE1\xBD\xB9\xE1\xBD\xBB\xE1\xBD\xBD\xE1\xBE\xBB\xE1\xBF\x89\xE1\xBF\x8B\xE1\xBF\x9B\xE1\xBF\xB9\xE1\xBF\xAB\xE1\xBF\xBB\xE1\xBF\x93\xE1\xBF\xA3\xCE\x87\xCD\xBE");
  // Each of these forms maps to exactly one character of the code page, and not one of them is
  // reported.
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(r.text, G("άέήίόύώΆΈΉΊΌΎΏΐΰ·;"));
}

TEST(Codec, MalformedUtf8IsNotValid)
{
  EXPECT_FALSE(isValidUtf8("\xC1\xEB"));
  EXPECT_TRUE(isValidUtf8("ΑΒΓ"));
}

TEST(CharClass, UpperCaseFollowsTheCodePage)
{
  // Final sigma becomes Σ and accented small vowels become accented capitals, while ΐ and ΰ come
  // back unchanged.
  EXPECT_EQ(Upper(G("abc αβγ ς άέήίόύώ ϊϋ ΐΰ")), G("ABC ΑΒΓ Σ ΆΈΉΊΌΎΏ ΪΫ ΐΰ"));
}

TEST(CharClass, AtonoStripsExactlyTheEighteenAccents)
{
  EXPECT_EQ(Atono(G("Άλλο ΐ")), G("Αλλο ι"));
  // The eighteen accented forms in order lose their tonos; ΐ and ΰ also lose their dialytika and
  // become plain ι and υ, as do ϊ and ϋ.
  EXPECT_EQ(Atono(G("ΆΈΉΊΌΎΏΐάέήίΰϊϋόύώ")), G("ΑΕΗΙΟΥΩιαεηιυιυουω"));
  // Capitals with dialytika and the final sigma carry no tonos and are left exactly as they are.
  EXPECT_EQ(Atono(G("ΪΫς")), G("ΪΫς"));
}

TEST(CharClass, WordChars)
{
  // Latin letters, digits, underscore and Greek letters with or without accents all count as word
  // characters.
  for (const char* w : {"a", "Z", "0", "_", "Ά", "Ώ", "ω", "ς", "ΐ"})
    EXPECT_TRUE(isWordChar(G(w)[0])) << w;
  // Spaces, the apostrophe, symbols and the standalone accent mark do not.
  for (const char* n : {" ", "'", "±", "»", "+", "[", "΄"}) EXPECT_FALSE(isWordChar(G(n)[0])) << n;
  EXPECT_TRUE(isWordChar('\xD2'));  // unassigned, but inside the Greek capitals
}

TEST(CharClass, TrimRemovesControlCharactersToo)
{
  // A control byte is trimmed like whitespace at either end, but the space between a and b stays.
  EXPECT_EQ(Trim("\t \x01 a b \r"), "a b");
  EXPECT_EQ(Trim(" \t "), "");
}

// Each case gives a word, the text searched, what Whole answers and the 1-based position
// WholeAnsiPos returns, with 0 meaning no position.
struct WholeCase {
  const char* word;
  const char* text;
  bool whole;
  int ansiPos;
};

TEST(Scanning, WholeWords)
{
  // A match inside apostrophes is skipped, so in "'ΑΝ' ΑΝ" the second one at 6 is taken; after an
  // unclosed quote Whole says no, yet the position is still 4; an empty word is never found; a
  // parenthesis ends a word just as a space does.
  const WholeCase cases[] = {
      {"ΑΝ", "ΑΝ", true, 1},           {"ΑΝ", "ΑΝΑ", false, 0},       {"ΑΝ", "x ΑΝ y", true, 3},
      {"ΑΝ", "'ΑΝ' ΑΝ", true, 6},      {"ΑΝ", "x 'ΑΝ'", false, 0},    {"Β", "'Α Β", false, 4},
      {"ΑΑ", "ΑΑΑ x", true, 2},       {"", "abc", false, 0},         {"ΑΝ", "ΑΝ(x)", true, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Whole(G(c.word), G(c.text)), c.whole) << c.word << " in " << c.text;
    EXPECT_EQ(WholeAnsiPos(G(c.word), G(c.text)), c.ansiPos) << c.word << " in " << c.text;
  }
}

TEST(Scanning, QuotesAndDepth)
{
  // Positions are 1-based: in "'a' b" the opening quote at 1 is outside, while the letter at 2 and
  // the closing quote at 3 are inside.
  EXPECT_FALSE(inQuotes("'a' b", 1));
  EXPECT_TRUE(inQuotes("'a' b", 2));
  EXPECT_TRUE(inQuotes("'a' b", 3));  // the closing apostrophe counts as inside
  EXPECT_FALSE(inQuotes("'a' b", 4));
  EXPECT_FALSE(inQuotes("'a' b", 5));
  // Depth is counted from the start up to the position, and quoted parentheses are ignored: "(a))"
  // goes to -1, and in "f('(', x" only the real opening counts, giving 1.
  EXPECT_EQ(inParens("(a))", 5), -1);
  EXPECT_EQ(inParens("f('(', x", 8), 1);
  EXPECT_EQ(inParens("abc", 1), 0);
  // Two brackets opened and one closed before position 7 leave depth 1.
  EXPECT_EQ(inBrackets("A[B[1]", 7), 1);
}

TEST(Scanning, ConstantsParenthesesAndBlanks)
{
  // Matching outer parentheses are stripped repeatedly, and a lone "(" stays; the "(α)+(β)" case
  // shows that only the outer characters are looked at, not whether they pair with each other.
  EXPECT_EQ(unParened("((x))"), "x");
  EXPECT_EQ(unParened("()"), "");
  EXPECT_EQ(unParened("("), "(");
  EXPECT_EQ(unParened(G("(α)+(β)")), G("α)+(β"));
  // A lone apostrophe unquotes to empty, and text without quotes comes back unchanged.
  EXPECT_EQ(unQuoted("''"), "");
  EXPECT_EQ(unQuoted("'ab'"), "ab");
  EXPECT_EQ(unQuoted("'"), "");
  EXPECT_EQ(unQuoted("ab"), "ab");
  // Spaces are removed everywhere except inside string constants.
  EXPECT_EQ(UnSpaced(G("Α <-- 'a b' + Β")), G("Α<--'a b'+Β"));
  // From 1 to 11 in "a b 'c d' e" the spaces at 2, 4 and 10 are counted and the quoted one at 7 is
  // not, giving 3; a start past the end gives 0.
  EXPECT_EQ(SpacesIn("a b 'c d' e", 1, 11), 3);
  EXPECT_EQ(SpacesIn("a b", 3, 2), 0);
  // Starting at the space in position 3, the first non-space found is '('; when only spaces
  // remain, NUL is returned.
  EXPECT_EQ(NextNoSpaceChar("ab   (x", 3), '(');
  EXPECT_EQ(NextNoSpaceChar("ab   ", 3), '\0');
}

TEST(Scanning, NumbersAndRanges)
{
  // The exponent form is accepted and "2.5E0" truncates to 2; INT64_MAX is the largest value
  // accepted, and a bare decimal, hex, a missing exponent or an infinite one give no value.
  EXPECT_EQ(mystrtoint("1E3"), 1000);
  EXPECT_EQ(mystrtoint("-12"), -12);
  EXPECT_EQ(mystrtoint("2.5E0"), 2);
  EXPECT_EQ(mystrtoint("9223372036854775807"), INT64_MAX);
  for (const char* bad : {"", "abc", "1.5", "9223372036854775808", "1Einf", "0x10", "1E"})
    EXPECT_FALSE(mystrtoint(bad).has_value()) << bad;
  // "1..5" splits at the two dots into left and right; dots inside quotes or a single dot give no
  // range.
  const auto area = isArea("1..5");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->left, "1");
  EXPECT_EQ(area->right, "5");
  EXPECT_FALSE(isArea("'a..b'"));
  EXPECT_FALSE(isArea("1.5"));
}

TEST(Scanning, PosInArray)
{
  // PosInArray ignores case and returns a 1-based index, 0 when absent, and searches only the
  // count it is given, so "ABC" is missed in the first two entries; PosInArrayCased needs the
  // exact case.
  const Text table[] = {G("ΣΥΝ"), G("ΗΜ"), "abc"};
  EXPECT_EQ(PosInArray(G("ημ"), table, 3), 2);
  EXPECT_EQ(PosInArray("ABC", table, 2), 0);
  EXPECT_EQ(PosInArrayCased("ABC", table, 3), 0);
  EXPECT_EQ(PosInArrayCased("abc", table, 3), 3);
}

TEST(Vocabulary, TablesHaveTheirSizesAndOrder)
{
  // 44 reserved words run from ΠΡΟΓΡΑΜΜΑ to ΨΕΥΔΗΣ, and each of the 106 spelling variants must
  // turn into its canonical form once Atono strips its accents.
  ASSERT_EQ(ReservedWords().size(), 44u);
  EXPECT_EQ(ReservedWords()[0], G("ΠΡΟΓΡΑΜΜΑ"));
  EXPECT_EQ(ReservedWords()[43], G("ΨΕΥΔΗΣ"));
  ASSERT_EQ(KeywordVariants().size(), 106u);
  EXPECT_EQ(KeywordVariants()[1].spelling, G("ΠΡΌΓΡΑΜΜΑ"));
  EXPECT_EQ(KeywordVariants()[1].canonical, G("ΠΡΟΓΡΑΜΜΑ"));
  ASSERT_EQ(BuiltinFunctionNames().size(), 8u);
  EXPECT_EQ(BuiltinFunctionNames()[3], G("Τ_Ρ"));
  for (const auto& v : KeywordVariants()) EXPECT_EQ(Atono(v.spelling), v.canonical);
}

TEST(Vocabulary, Inflection)
{
  // ΑΚΕΡΑΙΕΣ becomes ΑΚΕΡΑΙΑ while ΧΑΡΑΚΤΗΡΕΣ stays, and lower case with accents is not
  // recognised; ΟΣΟ is closed by ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ, and ΑΡΧΗ has no closure.
  EXPECT_EQ(singular(G("ΧΑΡΑΚΤΗΡΕΣ")), G("ΧΑΡΑΚΤΗΡΕΣ"));
  EXPECT_EQ(singular(G("ΑΚΕΡΑΙΕΣ")), G("ΑΚΕΡΑΙΑ"));
  EXPECT_EQ(plural(G("ΧΑΡΑΚΤΗΡΑΣ")), G("ΧΑΡΑΚΤΗΡΕΣ"));
  EXPECT_EQ(Geniki(G("ΛΟΓΙΚΕΣ")), G("ΛΟΓΙΚΩΝ"));
  EXPECT_EQ(singular(G("ακέραιες")), G("ακέραιες"));
  EXPECT_EQ(MatchingClosure(G("ΟΣΟ")), G("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"));
  EXPECT_EQ(MatchingClosure(G("ΑΡΧΗ")), "");
}

}  // namespace
}  // namespace kyps

// Texts of every length up to past two words, equal and differing in each
// single byte: the word-wise comparison must look at every byte once.
TEST(SameBytes, SeesEveryByteOfEveryLength)
{
  // Each length is also compared against one byte longer, which must never match, and then every
  // index is changed on its own.
  for (size_t n = 0; n <= 20; ++n) {
    const std::string a(n, 'x');
    EXPECT_TRUE(kyps::SameBytes(a, std::string(n, 'x'))) << n;
    EXPECT_FALSE(kyps::SameBytes(a, std::string(n + 1, 'x'))) << n;
    for (size_t i = 0; i < n; ++i) {
      std::string b = a;
      b[i] = '\xC1';
      EXPECT_FALSE(kyps::SameBytes(a, b)) << n << " at " << i;
    }
  }
}

// A value is taken as an integer's own digits only when IntegerText would
// have written it so; "007" or "+5" stay texts.
TEST(IntegerText, ShapeOfTheDigitsItWrites)
{
  // Zero, a small value, a negative and both ends of the 64-bit range all write text of the
  // accepted shape.
  for (const std::int64_t n : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-305}, INT64_MAX, INT64_MIN})
    EXPECT_TRUE(kyps::IsIntegerTextShape(kyps::IntegerText(n).view())) << n;
  // A lone minus, negative zero, leading zeros, a plus sign, surrounding spaces and exponent or
  // decimal forms are refused.
  for (const char* text : {"", "-", "-0", "007", "+5", " 5", "5 ", "1E3", "5.0"})
    EXPECT_FALSE(kyps::IsIntegerTextShape(text)) << text;
}
