// The literals, and the texts of argument lists and bracketed lists.
#include "core/text/scanning.h"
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
