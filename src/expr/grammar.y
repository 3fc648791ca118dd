/* The grammar of ΓΛΩΣΣΑ expressions, loosest binding first:
     Η ΚΑΙ  <  comparisons  <  binary + -  <  * / DIV MOD  <  unary + -  <  ^ (right)  <  ΟΧΙ
   Every value is a record of the TParser (semantic_record.h); the parser's
   stacks hold their indexes. The stacks are fixed at 1024 entries, and an
   expression that needs more is reported as too complex. */

%require "3.8"
%define api.pure full
%define api.prefix {kyps_expr_}
%define api.token.prefix {TOK_}
%define api.value.type {int}
%define parse.error simple
%param {kyps::TParser& A}

%code requires {
namespace kyps { class TParser; }
}

%code top {
/* The stacks live in the parse function's frame and never grow. */
#define YYINITDEPTH 1025
#define YYMAXDEPTH 1025
}

%code {
#include "expr/parser.h"

int kyps_expr_lex(int* record, kyps::TParser& A) { return A.nextToken(*record); }
void kyps_expr_error(kyps::TParser& A, const char* message) { A.parserMessage(message); }

/* An action that reported an error while watch expressions are evaluated ends the parse. */
#define STOP_IF_FAILED if (A.failed()) YYABORT
}

%token IDENT INTEGER REAL STRING
%token DIV MOD AND OR NOT
%token ASSIGN COLON COMMA DOT DOTDOT EQ GE GT LBRACKET LE LPAREN LT MINUS NE PLUS
%token RBRACKET RPAREN SEMICOLON SLASH STAR DEREF POWER ILLEGAL

%%

whole_expr:
    expression                    { A.wholeExpr($1); STOP_IF_FAILED; }
  | %empty                        { }
  ;

expression:
    relation
  | expression logicop relation   { $$ = A.logical($1, $2, $3); STOP_IF_FAILED; }
  ;

relation:
    sum_expr
  | relation relop sum_expr       { $$ = A.comparison($1, $2, $3); STOP_IF_FAILED; }
  | error                         { A.syntaxError(); YYABORT; }
  ;

sum_expr:
    term
  | sum_expr addop term           { $$ = A.additive($1, $2, $3); STOP_IF_FAILED; }
  ;

term:
    factor
  | term mulop factor             { $$ = A.multiplicative($1, $2, $3); STOP_IF_FAILED; }
  ;

factor:
    sign factor                   { $$ = A.signed_($1, $2); STOP_IF_FAILED; }
  | expon
  ;

expon:
    primary
  | primary POWER expon           { $$ = A.power($1, $3); STOP_IF_FAILED; }
  ;

primary:
    var_access
  | literal
  | func_des
  | bracket_list
  | LPAREN expression RPAREN      { $$ = A.parenthesised($1, $2, $3); }
  | NOT primary                   { $$ = A.negation($1, $2); STOP_IF_FAILED; }
  ;

literal:
    number
  | STRING
  ;

number:
    integer
  | real
  ;

integer:
    INTEGER                       { $$ = A.integerLiteral($1); STOP_IF_FAILED; }
  ;

real:
    REAL                          { $$ = A.realLiteral($1); STOP_IF_FAILED; }
  ;

var_access:
    ident                         { $$ = A.variableAccess($1); STOP_IF_FAILED; }
  | indexed_var
  | field_select
  | var_access DEREF
  ;

indexed_var:
    var_access LBRACKET index_expr_list RBRACKET
                                  { $$ = A.arrayElement($1, $3, $4); STOP_IF_FAILED; }
  ;

index_expr_list:
    index_expr_list comma index_expr
                                  { $$ = A.indexList($1, $3); STOP_IF_FAILED; }
  | index_expr
  ;

index_expr:
    expression                    { $$ = A.indexExpr($1); STOP_IF_FAILED; }
  ;

field_select:
    var_access DOT ident
  ;

func_des:
    ident arg_parens              { $$ = A.functionCall($1, $2); STOP_IF_FAILED; }
  ;

arg_parens:
    LPAREN act_par_list RPAREN    { $$ = A.argumentList($1, $2, $3); }
  ;

act_par_list:
    act_par_list comma act_par    { $$ = A.argumentsJoined($1, $3); }
  | act_par                       { $$ = A.firstArgument($1); }
  ;

act_par:
    expression
  | expression COLON expression   { $$ = A.colonArgument($1, -1, $3); }
  | expression COLON expression COLON expression
                                  { $$ = A.colonArgument($1, $3, $5); }
  ;

bracket_list:
    LBRACKET bracket_items RBRACKET
                                  { $$ = A.bracketList($1, $2, $3); }
  | LBRACKET RBRACKET             { $$ = A.bracketList($1, -1, $2); }
  ;

bracket_items:
    bracket_items comma bracket_item
                                  { $$ = A.bracketItems($1, $3); }
  | bracket_item
  ;

bracket_item:
    bracket_item DOTDOT expression
                                  { $$ = A.bracketRange($1, $3); }
  | expression
  ;

sign:    PLUS | MINUS ;
addop:   PLUS | MINUS ;
mulop:   STAR | SLASH | DIV | MOD ;
relop:   EQ | NE | LT | GT | LE | GE ;
logicop: OR | AND ;

ident:
    IDENT                         { $$ = A.identifier($1); STOP_IF_FAILED; }
  ;

comma:
    COMMA
  ;

%%
