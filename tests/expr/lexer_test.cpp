// The expression lexer: longest match, push-back, the character counter and
// the limit of a token's text.
#include <gtest/gtest.h>

#include <vector>

#include "expr/lexer.h"
#include "expr_grammar.hpp"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;

std::vector<int> tokens(const Text& text)
{
  ExprLexer lexer(text);
  YYSType token;
  std::vector<int> codes;
  for (int code = lexer.next(token); code > 0; code = lexer.next(token)) codes.push_back(code);
  return codes;
}

TEST(Lexer, LongestMatch)
{
  using V = std::vector<int>;
  EXPECT_EQ(tokens("1.5"), V{TOK_REAL});
  EXPECT_EQ(tokens("1.x"), (V{TOK_INTEGER, TOK_DOT, TOK_IDENT}));
  EXPECT_EQ(tokens(".5"), (V{TOK_DOT, TOK_INTEGER}));
  EXPECT_EQ(tokens("1.5.3"), (V{TOK_REAL, TOK_DOT, TOK_INTEGER}));
  EXPECT_EQ(tokens("1..5"), (V{TOK_INTEGER, TOK_DOTDOT, TOK_INTEGER}));
  EXPECT_EQ(tokens("1e5"), (V{TOK_INTEGER, TOK_IDENT}));
  EXPECT_EQ(tokens("a<-1"), (V{TOK_IDENT, TOK_LT, TOK_MINUS, TOK_INTEGER}));
  EXPECT_EQ(tokens("a<--1"), (V{TOK_IDENT, TOK_ASSIGN, TOK_INTEGER}));
  EXPECT_EQ(tokens("<= <> >= -> ^ ** *"), (V{TOK_LE, TOK_NE, TOK_GE, TOK_POWER, TOK_POWER, TOK_DEREF, TOK_STAR}));
  EXPECT_EQ(tokens("(*1)"), (V{TOK_INTEGER, TOK_RPAREN}));  // "(*" is skipped whole
  EXPECT_EQ(tokens("'a b' \"x\""), (V{TOK_STRING, TOK_ILLEGAL, TOK_IDENT, TOK_ILLEGAL}));
  EXPECT_EQ(tokens("'abc"), (V{TOK_ILLEGAL, TOK_IDENT}));  // an unclosed quote is illegal alone
  EXPECT_EQ(tokens(std::string("1\0" "2", 3)), (V{TOK_INTEGER, TOK_ILLEGAL, TOK_INTEGER}));
  EXPECT_EQ(tokens("1\r\n\t\f2"), (V{TOK_INTEGER, TOK_INTEGER}));
  // A function's result stands as DEL, a type letter, hexadecimal digits, DEL;
  // anything else that starts with DEL is an illegal character.
  EXPECT_EQ(tokens("\x7FI3132\x7F+1"), (V{TOK_INTEGER, TOK_PLUS, TOK_INTEGER}));
  EXPECT_EQ(tokens("\x7F" "E\x01"), (V{TOK_ILLEGAL, TOK_IDENT, TOK_ILLEGAL}));
  EXPECT_EQ(tokens("\x7FI31"), (V{TOK_ILLEGAL, TOK_IDENT}));
}

TEST(Lexer, WordOperators)
{
  using V = std::vector<int>;
  EXPECT_EQ(tokens(G("div Mod ΚΑΙ Η ΟΧΙ")), (V{TOK_DIV, TOK_MOD, TOK_AND, TOK_OR, TOK_NOT}));
  EXPECT_EQ(tokens(G("και ή Ή DIVα")), (V{TOK_IDENT, TOK_IDENT, TOK_IDENT, TOK_IDENT}));
}

TEST(Lexer, TokenRecords)
{
  const Text text = G("  'α\rβ' 12");
  ExprLexer lexer(text);
  YYSType t;
  ASSERT_EQ(lexer.next(t), TOK_STRING);
  EXPECT_EQ(t.alpha, G("'α β'"));  // a carriage return reads as a blank
  EXPECT_EQ(t.value, t.alpha);
  EXPECT_EQ(t.typos, G("ΧΑΡΑΚΤΗΡΕΣ"));
  EXPECT_EQ(t.start, 3);
  EXPECT_EQ(t.end, 8);
  EXPECT_EQ(lexer.counter(), 7);
  ASSERT_EQ(lexer.next(t), TOK_INTEGER);
  EXPECT_EQ(t.typos, G("ΑΚΕΡΑΙΕΣ"));
  EXPECT_EQ(lexer.counter(), 10);  // the character read past "12" went back
  EXPECT_EQ(lexer.next(t), 0);
  EXPECT_EQ(lexer.counter(), 11);  // the end of the text was read
}

TEST(Lexer, TokenTextLimit)
{
  auto first = [](const Text& text, YYSType& t) { return ExprLexer(text).next(t); };
  YYSType t;
  EXPECT_EQ(first(Text(254, 'a') + " ", t), TOK_IDENT);
  EXPECT_EQ(first(Text(254, 'a'), t), TOK_IDENT);  // the end of the text is read past it
  EXPECT_EQ(first(Text(255, 'a') + " ", t), ExprLexer::kTokenTooLong);
  EXPECT_EQ(t.start, 1);
  EXPECT_EQ(t.end, 256);
  EXPECT_EQ(first(Text(255, '9'), t), ExprLexer::kTokenTooLong);
  EXPECT_EQ(first("'" + Text(253, 'b') + "'", t), TOK_STRING);
  EXPECT_EQ(first("'" + Text(254, 'b') + "'", t), ExprLexer::kTokenTooLong);
  EXPECT_EQ(first("'" + Text(300, 'b'), t), ExprLexer::kTokenTooLong);  // read to the end in search of the quote
  EXPECT_EQ(first("'" + Text(200, 'b'), t), TOK_ILLEGAL);
}

}  // namespace
}  // namespace kyps
