#pragma once
// One run of the expression parser over one text: the lexer, the semantic
// records of the parser's value stack, and the semantic action of every
// grammar rule (grammar.y). ParseExpr creates one per evaluation, so a
// nested evaluation gets its own.
#include <vector>

#include "core/session.h"
#include "lexer.h"
#include "semantic_record.h"

namespace kyps {

class TParser {
 public:
  TParser(Session& s, std::string_view text);

  // Runs the LALR(1) driver once; the outcome is in s.parseResult.
  void parse();

  // For the driver: the next token and its record; the driver's own messages
  // ("syntax error", stack exhaustion); whether an action reported an error
  // (which, while watch expressions are evaluated, ends the run).
  int nextToken(int& record);
  void parserMessage(std::string_view message);
  bool failed() const { return !s_.parseResult.message.empty(); }

  // The semantic actions; arguments and results are record indexes.
  void wholeExpr(int e);                            // whole_expr -> expression
  int logical(int l, int op, int r);                // expression -> expression logicop relation
  int comparison(int l, int op, int r);             // relation -> relation relop sum_expr
  void syntaxError();                               // relation -> error
  int additive(int l, int op, int r);               // sum_expr -> sum_expr addop term
  int multiplicative(int l, int op, int r);         // term -> term mulop factor
  int signed_(int sign, int operand);               // factor -> sign factor
  int power(int base, int exponent);                // expon -> primary power expon
  int parenthesised(int open, int inner, int close);  // primary -> ( expression )
  int negation(int notToken, int operand);          // primary -> ΟΧΙ primary
  int integerLiteral(int token);                    // integer -> INTEGER
  int realLiteral(int token);                       // real -> REAL
  int identifier(int token);                        // ident -> IDENT
  int variableAccess(int ident);                    // var_access -> ident
  int arrayElement(int var, int list, int close);   // indexed_var -> var_access [ index_expr_list ]
  int indexList(int list, int index);               // index_expr_list -> index_expr_list , index_expr
  int indexExpr(int e);                             // index_expr -> expression
  int functionCall(int ident, int args);            // func_des -> ident arg_parens
  int argumentList(int open, int list, int close);  // arg_parens -> ( act_par_list )
  int argumentsJoined(int list, int arg);           // act_par_list -> act_par_list , act_par
  int firstArgument(int arg);                       // act_par_list -> act_par
  int colonArgument(int first, int middle, int last);  // act_par -> expression : expression [: expression]
  int bracketList(int open, int items, int close);  // bracket_list -> [ bracket_items ] | [ ]
  int bracketItems(int items, int item);            // bracket_items -> bracket_items , bracket_item
  int bracketRange(int item, int e);                // bracket_item -> bracket_item .. expression

 private:
  YYSType& rec(int i) { return records_[static_cast<size_t>(i)]; }
  int newRecord();
  // A record spanning first..last whose texts are still to be filled.
  int spanning(int first, int last);
  int binaryRecord(int l, int op, int r);

  // Reports an error highlighting the record's stretch of the text.
  void fail(const YYSType& at, const Text& msg, const Text& detail = {}, const Text& hint = {});
  void failAtWhole(const Text& msg, const Text& detail, const Text& hint);
  int spacesIn(const YYSType& r) const;

  // Operand values; an unreadable one is reported and gives nothing.
  bool integerOf(int r, std::int64_t& out);
  bool realOf(int r, double& out);

  void compare(YYSType& x, const YYSType& l, const YYSType& op, const YYSType& r);
  void add(int x, int l, int op, int r);
  void multiply(int x, int l, int op, int r);
  void divideIntegers(int x, int l, int op, int r);

  void trace(const char* label, int r);

  Session& s_;
  std::string_view text_;
  ExprLexer lexer_;
  std::vector<YYSType> records_;
  std::vector<Text> output_;  // the driver's message lines
  bool tracing_;
};

}  // namespace kyps
