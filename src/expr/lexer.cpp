/*
 * Turns an expression's text into grammar token codes one at a time. next calls scan at the
 * current position to get the token's end and how far it had to look. It skips blanks and "(*" and
 * rejects a token whose read count exceeds kMaxTokenText. It then fills the record's text, its
 * 1-based start and exclusive end, and the type and value for literals. A literal starting with
 * byte 0x7F stands for an already computed value with its own type letter. counter_ follows
 * consumption, and each call past the end adds one.
 */
#include "lexer.h"

#include <algorithm>

#include "core/text/charclass.h"
#include "expr_grammar.hpp"
#include "value_literal.h"

namespace kyps {
namespace {

// next continues its loop on this code instead of returning it.
constexpr int kSkip = -1;  // blanks and "(*"

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return isWordChar(c) && !isDigit(c); }

}  // namespace

// Recognises the token at `at`: its end (exclusive) and how many characters
// were read to find it, the one after it or the end of the text included.
int ExprLexer::scan(size_t at, size_t& end, size_t& read) const
{
  const size_t n = text_.size();
  // Out-of-range lookahead reads as '\0', so the callers need no bound check; a carriage return
  // reads as a blank.
  auto ch = [&](size_t i) -> char {
    if (i >= n) return '\0';
    return text_[i] == '\r' ? ' ' : text_[i];
  };
  auto token = [&](size_t length, size_t readCount, int code) {
    end = at + length;
    read = readCount;
    return code;
  };
  // A symbol that one more character may lengthen: "-" or "->".
  auto pair = [&](char second, int longer, int shorter) {
    // The second character was inspected either way, so both outcomes count 2 read: "-x" gives
    // length 1, read 2.
    if (at + 1 < n && ch(at + 1) == second) return token(2, 2, longer);
    return token(1, 2, shorter);
  };

  const char c = ch(at);
  if (isLetter(c)) {
    size_t i = at + 1;
    while (i < n && isWordChar(ch(i))) ++i;
    // The read count includes the character that stopped the loop.
    return token(i - at, i - at + 1, word(at, i));
  }
  if (isDigit(c)) {
    size_t i = at + 1;
    while (i < n && isDigit(ch(i))) ++i;
    if (i < n && ch(i) == '.') {
      if (i + 1 < n && isDigit(ch(i + 1))) {
        size_t j = i + 2;
        while (j < n && isDigit(ch(j))) ++j;
        return token(j - at, j - at + 1, TOK_REAL);
      }
      // "3.x" lexes as the integer 3 with the dot left for the next token, while "3.5" is a real
      // of length 3.
      return token(i - at, i - at + 2, TOK_INTEGER);  // the dot and the character after it were read
    }
    return token(i - at, i - at + 1, TOK_INTEGER);
  }
  switch (c) {
    case '\x7F':
      if (const auto literal = ReadValueLiteral(text_, at)) {
        constexpr int kCodes[] = {TOK_INTEGER, TOK_REAL, TOK_STRING};
        // Type letter 'I' gives an integer, 'R' a real, and any other letter a string.
        const int code = kCodes[literal->typeLetter == 'I' ? 0 : literal->typeLetter == 'R' ? 1 : 2];
        return token(literal->length, 1, code);  // no limit: the value was made by the system
      }
      return token(1, 1, TOK_ILLEGAL);
    case '\t': case '\f': case ' ': case '\n': return token(1, 1, kSkip);
    case '\'': {
      const size_t close = text_.find('\'', at + 1);
      // The token includes both quotes: "'ab'" has length 4 and read 4.
      if (close != std::string_view::npos) return token(close + 1 - at, close + 1 - at, TOK_STRING);
      // This read count can exceed the limit, and next then reports the token as too long.
      return token(1, n - at + 1, TOK_ILLEGAL);  // read to the end in vain: the quote alone is illegal
    }
    case '<':
      // Only "<--" is assignment; "<-x" yields "<" after reading 3, and the "-" is lexed next.
      if (ch(at + 1) == '-') return ch(at + 2) == '-' && at + 2 < n ? token(3, 3, TOK_ASSIGN) : token(1, 3, TOK_LT);
      if (at + 1 < n && ch(at + 1) == '=') return token(2, 2, TOK_LE);
      if (at + 1 < n && ch(at + 1) == '>') return token(2, 2, TOK_NE);
      return token(1, 2, TOK_LT);
    case '>': return pair('=', TOK_GE, TOK_GT);
    case '-': return pair('>', TOK_POWER, TOK_MINUS);
    case '*': return pair('*', TOK_DEREF, TOK_STAR);
    // Only the two characters "(*" are consumed; what follows is lexed as usual.
    case '(': return pair('*', kSkip, TOK_LPAREN);
    case '.': return pair('.', TOK_DOTDOT, TOK_DOT);
    case ':': return token(1, 1, TOK_COLON);
    case ',': return token(1, 1, TOK_COMMA);
    case '=': return token(1, 1, TOK_EQ);
    case '[': return token(1, 1, TOK_LBRACKET);
    case ']': return token(1, 1, TOK_RBRACKET);
    case '+': return token(1, 1, TOK_PLUS);
    case ')': return token(1, 1, TOK_RPAREN);
    case ';': return token(1, 1, TOK_SEMICOLON);
    case '/': return token(1, 1, TOK_SLASH);
    case '^': return token(1, 1, TOK_POWER);
    // The end of the text never reaches here, because next stops at pos_ >= n first.
    default: return token(1, 1, TOK_ILLEGAL);  // a byte 0 inside the text too
  }
}

// DIV, MOD (Latin letters in any case), ΚΑΙ, ΟΧΙ, Η (Greek capitals only).
int ExprLexer::word(size_t at, size_t end) const
{
  // Keywords have at most three bytes, and this check also keeps the writes within upper[3].
  if (end - at > 3) return TOK_IDENT;
  char upper[3];
  for (size_t i = at; i < end; ++i) {
    const char c = text_[i];
    // Only Latin letters are folded, so the Greek keywords match only in capitals.
    upper[i - at] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view w(upper, end - at);
  if (w == "DIV") return TOK_DIV;
  if (w == "MOD") return TOK_MOD;
  if (w == CP("ΚΑΙ")) return TOK_AND;
  if (w == CP("ΟΧΙ")) return TOK_NOT;
  if (w == CP("Η")) return TOK_OR;
  return TOK_IDENT;
}

int ExprLexer::next(YYSType& token)
{
  const size_t n = text_.size();
  for (;;) {
    if (pos_ >= n) {
      // The first read past the end sets counter_ to n+1, the second to n+2.
      counter_ = static_cast<int>(n) + ++endReads_;
      token.alpha.clear();
      token.typos.clear();
      token.value.clear();
      token.start = token.end = static_cast<int>(n) + 1;
      return 0;
    }
    const size_t at = pos_;
    size_t end = 0, read = 0;
    const int code = scan(at, end, read);
    pos_ = end;
    counter_ = static_cast<int>(end);
    if (read > static_cast<size_t>(kMaxTokenText)) {
      token.start = static_cast<int>(at) + 1;
      // The 1-based stretch runs from the token's start to what was read, clipped to the text, and
      // never ends before the token's own end.
      token.end = static_cast<int>(std::max(end, std::min(at + read - 1, n))) + 1;
      return kTokenTooLong;
    }
    if (code == kSkip) continue;
    if (text_[at] == '\x7F' && code != TOK_ILLEGAL) {  // a function's result: the literal stands for its value
      // scan returns a non-illegal code for 0x7F only when ReadValueLiteral succeeded, so the
      // literal is read again here and its value replaces the raw text.
      token.alpha = ReadValueLiteral(text_, at)->value;
      token.start = static_cast<int>(at) + 1;
      token.end = static_cast<int>(end) + 1;
      token.value = token.alpha;
      token.typos = code == TOK_INTEGER ? CP("ΑΚΕΡΑΙΕΣ") : code == TOK_REAL ? CP("ΠΡΑΓΜΑΤΙΚΕΣ") : CP("ΧΑΡΑΚΤΗΡΕΣ");
      return code;
    }
    token.alpha.assign(text_.data() + at, end - at);
    token.start = static_cast<int>(at) + 1;
    token.end = static_cast<int>(end) + 1;
    token.typos.clear();
    token.value.clear();
    switch (code) {
      case TOK_STRING:
        // Carriage returns inside a string become blanks, matching how scan reads them.
        std::replace(token.alpha.begin(), token.alpha.end(), '\r', ' ');
        token.typos = CP("ΧΑΡΑΚΤΗΡΕΣ");
        token.value = token.alpha;
        break;
      case TOK_INTEGER:
        token.typos = CP("ΑΚΕΡΑΙΕΣ");
        token.value = token.alpha;
        break;
      case TOK_REAL:
        token.typos = CP("ΠΡΑΓΜΑΤΙΚΕΣ");
        token.value = token.alpha;
        break;
      default:
        break;
    }
    return code;
  }
}

}  // namespace kyps
