#pragma once
// The expression lexer: longest match, ties going to the rule listed first.
//   words     Α_1, div, ΚΑΙ (DIV MOD ΚΑΙ ΟΧΙ Η are operators, Latin letters in any case)
//   numbers   12, 3.25 (no exponent: "1e5" is 1 then the name e5)
//   strings   'any bytes but the apostrophe'
//   symbols   <-- : , . .. = >= > [ <= ( < - <> + ] ) ; / * ** -> ^
// Blanks, tabs, form and line feeds and "(*" are skipped; a carriage return
// reads as a blank; any other byte is an illegal token.
#include "core/text/codec.h"
#include "semantic_record.h"

namespace kyps {

class ExprLexer {
 public:
  // A token's text, with what is read to find its end, may not exceed this.
  static constexpr int kMaxTokenText = 255;
  // next() returns this for a token over the limit; its stretch is in the record.
  static constexpr int kTokenTooLong = -100;

  explicit ExprLexer(std::string_view text) : text_(text) {}
  explicit ExprLexer(Text&&) = delete;  // the text must outlive the lexer

  // The next token's code (0 at the end of the text); fills the record's
  // alpha, start and end, and for literals typos and value.
  int next(YYSType& token);

  // Characters consumed so far: after a token, the position of its last
  // character; past the end, the length of the text plus the reads of the end.
  int counter() const { return counter_; }

 private:
  int scan(size_t at, size_t& end, size_t& read) const;
  int word(size_t at, size_t end) const;

  std::string_view text_;
  size_t pos_ = 0;
  int counter_ = 0;
  int endReads_ = 0;
};

}  // namespace kyps
