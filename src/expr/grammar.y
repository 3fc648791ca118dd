/* The grammar of ΓΛΩΣΣΑ expressions, loosest binding first, as pupils are taught it:
     Η  <  ΚΑΙ  <  ΟΧΙ  <  comparisons  <  binary + -  <  * / DIV MOD  <  unary + -  <  ^ (right)
   so Α Η Β ΚΑΙ Γ is Α Η (Β ΚΑΙ Γ) and ΟΧΙ Α > 5 is ΟΧΙ (Α > 5). ΟΧΙ applies to
   a comparison or to another ΟΧΙ; inside an arithmetic operand it needs parentheses.
   The rules are numbered R1 to R59 in the comments (R57 to R59 are the layers of
   ΚΑΙ and ΟΧΙ). Every value is a record
   of the TParser (semantic_record.h); the parser's stacks hold their indexes.
   Every semantic action goes through TParser::act, which records it for later
   replays of the same text (parse_cache.h). The stacks are fixed at 1024
   entries: an expression that needs more is reported as too complex. */

%require "3.8"
%define api.pure full
%define api.prefix {kyps_expr_}
%define api.token.prefix {TOK_}
%define api.value.type {int}
%define parse.error simple
%param {kyps::TParser& A}

%code requires {
#include "expr/rules.h"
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
#define STOP_IF_ASKED if (A.stopped()) YYABORT
using kyps::Rule;
}

%token IDENT INTEGER REAL STRING
%token DIV MOD AND OR NOT
%token ASSIGN COLON COMMA DOT DOTDOT EQ GE GT LBRACKET LE LPAREN LT MINUS NE PLUS
%token RBRACKET RPAREN SEMICOLON SLASH STAR DEREF POWER ILLEGAL

%%

whole_expr:
    expression                    /* R1 */ { A.act(Rule::WholeExpr, $1); STOP_IF_ASKED; }
  | %empty                        /* R2 */ { }
  ;

expression:
    and_expr                      /* R3 */
  | expression OR and_expr        /* R4 */ { $$ = A.act(Rule::Logical, $1, $2, $3); STOP_IF_ASKED; }
  ;

and_expr:
    not_expr                      /* R57 */
  | and_expr AND not_expr         /* R58 */ { $$ = A.act(Rule::Logical, $1, $2, $3); STOP_IF_ASKED; }
  ;

not_expr:
    relation                      /* R59 */
  | NOT not_expr                  /* R21 */ { $$ = A.act(Rule::Negation, $1, $2); STOP_IF_ASKED; }
  ;

relation:
    sum_expr                      /* R5 */
  | relation relop sum_expr       /* R6 */ { $$ = A.act(Rule::Comparison, $1, $2, $3); STOP_IF_ASKED; }
  | error                         /* R7 */ { A.syntaxError(); YYABORT; }
  ;

sum_expr:
    term                          /* R8 */
  | sum_expr addop term           /* R9 */ { $$ = A.act(Rule::Additive, $1, $2, $3); STOP_IF_ASKED; }
  ;

term:
    factor                        /* R10 */
  | term mulop factor             /* R11 */ { $$ = A.act(Rule::Multiplicative, $1, $2, $3); STOP_IF_ASKED; }
  ;

factor:
    sign factor                   /* R12 */ { $$ = A.act(Rule::Signed, $1, $2); STOP_IF_ASKED; }
  | expon                         /* R13 */
  ;

expon:
    primary                       /* R14 */
  | primary POWER expon           /* R15 */ { $$ = A.act(Rule::Power, $1, $3); STOP_IF_ASKED; }
  ;

primary:
    var_access                    /* R16 */
  | literal                       /* R17 */
  | func_des                      /* R18 */
  | bracket_list                  /* R19 */
  | LPAREN expression RPAREN      /* R20 */ { $$ = A.act(Rule::Parenthesised, $1, $2, $3); STOP_IF_ASKED; }
  ;

literal:
    number                        /* R22 */
  | STRING                        /* R23 */
  ;

number:
    integer                       /* R24 */
  | real                          /* R25 */
  ;

integer:
    INTEGER                       /* R26 */ { $$ = A.act(Rule::IntegerLiteral, $1); STOP_IF_ASKED; }
  ;

real:
    REAL                          /* R27 */ { $$ = A.act(Rule::RealLiteral, $1); STOP_IF_ASKED; }
  ;

var_access:
    ident                         /* R28 */ { $$ = A.act(Rule::VariableAccess, $1); STOP_IF_ASKED; }
  | indexed_var                   /* R29 */
  | field_select                  /* R30 */
  | var_access DEREF              /* R31: the mark changes nothing */
  ;

indexed_var:
    var_access LBRACKET index_expr_list RBRACKET
                                  /* R32 */ { $$ = A.act(Rule::ArrayElement, $1, $3, $4); STOP_IF_ASKED; }
  ;

index_expr_list:
    index_expr_list comma index_expr
                                  /* R33 */ { $$ = A.act(Rule::IndexList, $1, $3); STOP_IF_ASKED; }
  | index_expr                    /* R34 */
  ;

index_expr:
    expression                    /* R35 */ { $$ = A.act(Rule::IndexExpr, $1); STOP_IF_ASKED; }
  ;

field_select:
    var_access DOT ident          /* R36: the selected name changes nothing */
  ;

func_des:
    ident arg_parens              /* R37 */ { $$ = A.act(Rule::FunctionCall, $1, $2); STOP_IF_ASKED; }
  ;

arg_parens:
    LPAREN act_par_list RPAREN    /* R38 */ { $$ = A.act(Rule::ArgumentList, $1, $2, $3); STOP_IF_ASKED; }
  ;

act_par_list:
    act_par_list comma act_par    /* R39 */ { $$ = A.act(Rule::ArgumentsJoined, $1, $3); STOP_IF_ASKED; }
  | act_par                       /* R40 */ { $$ = A.act(Rule::FirstArgument, $1); STOP_IF_ASKED; }
  ;

act_par:
    expression                    /* R41 */
  | expression COLON expression   /* R42 */ { $$ = A.act(Rule::ColonArgument, $1, -1, $3); STOP_IF_ASKED; }
  | expression COLON expression COLON expression
                                  /* R43 */ { $$ = A.act(Rule::ColonArgument, $1, $3, $5); STOP_IF_ASKED; }
  ;

bracket_list:
    LBRACKET bracket_items RBRACKET
                                  /* R44 */ { $$ = A.act(Rule::BracketList, $1, $2, $3); STOP_IF_ASKED; }
  | LBRACKET RBRACKET             /* R45 */ { $$ = A.act(Rule::BracketList, $1, -1, $2); STOP_IF_ASKED; }
  ;

bracket_items:
    bracket_items comma bracket_item
                                  /* R46 */ { $$ = A.act(Rule::BracketItems, $1, $3); STOP_IF_ASKED; }
  | bracket_item                  /* R47 */
  ;

bracket_item:
    bracket_item DOTDOT expression
                                  /* R48 */ { $$ = A.act(Rule::BracketRange, $1, $3); STOP_IF_ASKED; }
  | expression                    /* R49 */
  ;

sign:    PLUS | MINUS ;               /* R50 */
addop:   PLUS | MINUS ;               /* R51 */
mulop:   STAR | SLASH | DIV | MOD ;   /* R52 */
relop:   EQ | NE | LT | GT | LE | GE ;  /* R53 */

ident:
    IDENT                         /* R55 */ { $$ = A.act(Rule::Identifier, $1); STOP_IF_ASKED; }
  ;

comma:
    COMMA                         /* R56 */
  ;

%%
