// The operands: literals, names and the phrases built around names (array
// elements, calls, bracketed lists). Names resolve to the logical constants
// or through LookUpSymbol; elements, calls and lists get their texts here.
#include "core/text/scanning.h"
#include "lookup.h"
#include "messages.h"
#include "parser.h"
#include "values.h"

namespace kyps {
namespace {

// A list's texts joined item by item: alpha, value and type lists.
void joinLists(YYSType& x, const YYSType& list, const YYSType& item, std::string_view separator)
{
  x.alpha.append(list.alpha).append(separator).append(item.alpha);
  x.value.append(list.value).append(separator).append(item.value);
  x.typos.append(list.typos).append(separator).append(item.typos);
}

}  // namespace

int TParser::integerLiteral(int token)
{
  trace("integer_$$: ", token);
  const YYSType& t = rec(token);
  if (!ReadInteger(t.alpha)) {
    const Message m = IntegerLiteralTooLarge(t.alpha);
    fail(t, m.msg, m.detail, m.hint);
  }
  return token;
}

// The limit of a token's text keeps a real literal far below the largest real.
int TParser::realLiteral(int token)
{
  trace("real: ", token);
  return token;
}

int TParser::identifier(int token)
{
  trace("ident_$1: ", token);
  const int x = spanning(token, token);
  YYSType& t = rec(x);
  t.alpha = rec(token).alpha;
  t.typos = InvalidType();
  if (isBooleanText(t.alpha)) {
    t.typos = BooleanType();
    t.value = isTrueText(t.alpha) ? TrueText() : FalseText();
  } else {
    LookUpName(s_, t.alpha, t.start, t.end - t.start, t.typos, t.value);
  }
  trace("ident_$$: ", x);
  return x;
}

int TParser::variableAccess(int ident)
{
  trace("var_access_(ident)_$1: ", ident);
  trace("var_access_(ident)_$$: ", ident);
  return ident;
}

int TParser::arrayElement(int var, int list, int close)
{
  trace("indexed_var_$1: ", var);
  const int x = spanning(var, close);
  YYSType& X = rec(x);
  X.alpha.append(rec(var).alpha).append("[").append(rec(list).alpha).append("]");
  X.typos = InvalidType();
  trace("indexed_var_$$: ", x);
  return x;
}

int TParser::indexList(int list, int index)
{
  const int x = spanning(list, index);
  joinLists(rec(x), rec(list), rec(index), ",");
  trace("index_expr_list$$: ", x);
  return x;
}

int TParser::indexExpr(int e)
{
  trace("index_expr_$1: ", e);
  trace("index_expr_$$: ", e);
  return e;
}

int TParser::functionCall(int ident, int args)
{
  trace("func_des_$1: ", ident);
  trace("func_des_$2: ", args);
  const int x = spanning(ident, args);
  YYSType& X = rec(x);
  X.alpha.append(rec(ident).alpha).append(rec(args).alpha);
  X.typos = InvalidType();
  trace("func_des_$$: ", x);
  return x;
}

int TParser::argumentList(int open, int list, int close)
{
  const int x = spanning(open, close);
  YYSType& X = rec(x);
  const YYSType& L = rec(list);
  X.alpha.append("(").append(L.alpha).append(")");
  X.typos = L.typos;
  X.value = L.value;
  return x;
}

int TParser::argumentsJoined(int list, int arg)
{
  const int x = spanning(list, arg);
  joinLists(rec(x), rec(list), rec(arg), ",");
  trace("act_par_list_$$: ", x);
  return x;
}

int TParser::firstArgument(int arg)
{
  trace("act_par_$$: ", arg);
  return arg;
}

// The colons of an argument count as commas in its text; the value and type
// are the last expression's.
int TParser::colonArgument(int first, int middle, int last)
{
  const int x = spanning(first, last);
  YYSType& X = rec(x);
  X.alpha.append(rec(first).alpha);
  if (middle >= 0) X.alpha.append(",").append(rec(middle).alpha);
  X.alpha.append(",").append(rec(last).alpha);
  X.value = rec(last).value;
  X.typos = rec(last).typos;
  return x;
}

// A bracketed list has no value of its own: whatever uses it meets the invalid type.
int TParser::bracketList(int open, int items, int close)
{
  const int x = spanning(open, close);
  YYSType& X = rec(x);
  X.alpha.append("[").append(items >= 0 ? rec(items).alpha : Text()).append("]");
  X.typos = InvalidType();
  return x;
}

int TParser::bracketItems(int items, int item)
{
  const int x = spanning(items, item);
  rec(x).alpha.append(rec(items).alpha).append(",").append(rec(item).alpha);
  return x;
}

int TParser::bracketRange(int item, int e)
{
  const int x = spanning(item, e);
  rec(x).alpha.append(rec(item).alpha).append("..").append(rec(e).alpha);
  return x;
}

}  // namespace kyps
