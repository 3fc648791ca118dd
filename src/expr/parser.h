#pragma once
// One run of the expression parser over one text: the lexer, the semantic
// records of the parser's value stack, and the semantic action of every
// grammar rule (grammar.y). ParseExpr makes one per evaluation, so a nested
// evaluation gets its own.
#include <vector>

#include "arithmetic.h"
#include "core/session.h"
#include "lexer.h"
#include "parse_cache.h"
#include "rules.h"
#include "semantic_record.h"

namespace kyps {

class TParser {
 public:
  // A run over the text; the tokens it reads and the actions it runs are
  // recorded into `recording` when one is given.
  TParser(Session& s, std::string_view text, RecordedParse* recording = nullptr);

  // Runs the LALR(1) driver once; true when the whole text was accepted.
  bool parse();
  // Runs a recorded parse's actions again, over its records, until one of
  // them asks to stop. This holds because of two rules every action keeps:
  // it changes no record it did not make (so the tokens' records are still as
  // the lexer left them), and it makes the same number of records whatever
  // the values (so each record comes back at the index the recording saw).
  void replay(RecordedParse& recorded);
  // The records of the run, for a recording to keep.
  std::vector<YYSType> takeRecords() { return std::move(own_); }

  // For the driver: the next token and its record; the driver's own messages
  // ("syntax error", stack exhaustion); the semantic action of a rule (the
  // arguments and the result are record indexes, -1 for none); the action
  // of the error rule; whether an action asked the run to stop (an error
  // reported while watch expressions are evaluated).
  int nextToken(int& record);
  void parserMessage(std::string_view message);
  int act(Rule rule, int a, int b = -1, int c = -1);
  void syntaxError();  // relation -> error
  bool stopped() const { return handedOver_ || !s_.parseResult.message.empty(); }
  // The run stopped because a call was handed over, with no error reported.
  bool handedOverCall() const { return handedOver_ && s_.parseResult.message.empty(); }

 private:
  int dispatch(Rule rule, int a, int b, int c);

  void wholeExpr(int e);                            // whole_expr -> expression
  int logical(int l, int op, int r);                // expression Η and_expr, and_expr ΚΑΙ not_expr
  int comparison(int l, int op, int r);             // relation -> relation relop sum_expr
  int additive(int l, int op, int r);               // sum_expr -> sum_expr addop term
  int multiplicative(int l, int op, int r);         // term -> term mulop factor
  int signed_(int sign, int operand);               // factor -> sign factor
  int power(int base, int exponent);                // expon -> primary power expon
  int parenthesised(int open, int inner, int close);  // primary -> ( expression )
  int negation(int notToken, int operand);          // not_expr -> ΟΧΙ not_expr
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

  // Names, elements and calls (name_actions.cpp, call_actions.cpp).
  void unknownName(YYSType& name);
  void diagnoseElement(const YYSType& element, const YYSType& name, const YYSType& indexes);
  void callBuiltin(YYSType& call, const YYSType& name, const YYSType& args);
  void callUserFunction(YYSType& call, const YYSType& name, const YYSType& args, const Tmodule& m);
  void checkArgumentTypes(const YYSType& args, const Tmodule& m);
  void handOver(const YYSType& call);
  // The stretch of argument i (1-based) of an argument list as written,
  // without its outer blanks; and the stretch inside the parentheses.
  YYSType argumentAt(const YYSType& args, int i) const;
  static YYSType insideParentheses(const YYSType& args);
  // A whole array where one value is needed: reported; true when it was one.
  bool wholeArray(const YYSType& operand);

  YYSType& rec(int i) { return (*records_)[static_cast<size_t>(i)]; }
  // A cleared record; records are reused from run to run of a recorded parse.
  int newRecord();
  // A record spanning first..last whose texts are still to be filled.
  int spanning(int first, int last);
  int binaryRecord(int l, int op, int r);

  // Reports an error highlighting the record's stretch of the text.
  void fail(const YYSType& at, const Text& msg, const Text& detail = {}, const Text& hint = {});
  void failAtWhole(const Text& msg, const Text& detail, const Text& hint);
  // An arithmetic failure of the operation (named in the genitive); detail,
  // when given, replaces the failure's own.
  void failDomain(const YYSType& at, Domain domain, const Text& operation, const Text& detail = {});
  int spacesIn(const YYSType& r) const;

  // Operand values; an unreadable one is reported and gives nothing.
  bool integerOf(int r, std::int64_t& out);
  bool realOf(int r, double& out);

  void compare(YYSType& x, const YYSType& l, const YYSType& op, const YYSType& r);
  void add(int x, int l, bool plus, int r);
  void multiply(int x, int l, bool divide, int r);
  void divideIntegers(int x, int l, bool isDiv, int r);

  void trace(const char* label, int r)
  {
    if (tracing_) writeTrace(label, r);
  }
  void writeTrace(const char* label, int r);

  Session& s_;
  std::string_view text_;
  ExprLexer lexer_;
  std::vector<YYSType> own_;
  std::vector<YYSType>* records_ = &own_;
  size_t used_ = 0;
  RecordedParse* recording_;
  RecordedParse* replayed_ = nullptr;
  std::vector<Text> output_;  // the driver's message lines
  bool tracing_;
  bool handedOver_ = false;  // a user function's call went to the interpreter: the parse ends
};

}  // namespace kyps
