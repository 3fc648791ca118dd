// Calls: the eight built-in functions, computed here, and the program's own
// functions, whose arguments are checked against the formal parameters and
// whose call, while a program runs, is handed over to the interpreter.
#include "builtins.h"
#include "core/lists.h"
#include "core/modules.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "messages.h"
#include "parser.h"
#include "report/markup.h"
#include "values.h"

namespace kyps {
namespace {

// The text between an argument list's own parentheses: "((α-β),(γ))" ->
// "(α-β),(γ)". unParened would take every pair off and join the two arguments.
std::string_view argumentsOf(const YYSType& args)
{
  const std::string_view a = args.alpha;
  return a.size() >= 2 ? a.substr(1, a.size() - 2) : std::string_view{};
}

}  // namespace

// func_des -> ident arg_parens
int TParser::functionCall(int ident, int args)
{
  trace("func_des_$1: ", ident);
  trace("func_des_$2: ", args);
  const int x = spanning(ident, args);
  YYSType& X = rec(x);
  const YYSType &N = rec(ident), &A = rec(args);
  X.alpha.append(N.alpha).append(A.alpha);
  X.typos = InvalidType();
  if (isInternFunc(N.alpha)) {
    callBuiltin(X, N, A);
  } else if (s_.parse.constantsOnly) {
    const Message constant = FunctionInConstant(N.alpha);
    fail(X, constant.msg, constant.detail, constant.hint);
  } else if (const Tmodule* m = FindModule(s_, N.alpha)) {
    callUserFunction(X, N, A, *m);
  } else {
    fail(N, CP("Άγνωστη συνάρτηση ") + CodeName(N.alpha) + ".",
         CP("Δεν έχει υλοποιηθεί συνάρτηση με αυτό το όνομα."));
  }
  trace("func_des_$$: ", x);
  return x;
}

YYSType TParser::insideParentheses(const YYSType& args)
{
  YYSType inside;
  inside.start = args.start + 1;
  inside.end = args.end - 1;
  return inside;
}

YYSType TParser::argumentAt(const YYSType& args, int i) const
{
  const YYSType inside = insideParentheses(args);
  const std::string_view written =
      text_.substr(static_cast<size_t>(inside.start - 1), static_cast<size_t>(inside.end - inside.start));
  const Text item = Param(written, i);
  YYSType at;
  at.start = inside.start + ParamPos(written, i) + LeadingBlanks(item);
  at.end = at.start + static_cast<int>(Trim(item).size());
  return at;
}

void TParser::callBuiltin(YYSType& X, const YYSType& N, const YYSType& A)
{
  const std::string_view arguments = argumentsOf(A);
  if (ParamsNum(arguments) != 1) {
    fail(insideParentheses(A), CP("Λάθος πλήθος παραμέτρων."),
         "H " + CP("συνάρτηση ") + Keyword(N.alpha) + CP(" απαιτεί 1 παράμετρο."));
    return;
  }
  const Text type = EffectiveType(A.typos, arguments, A.value);
  const Kind kind = KindOf(type);
  if (!isNumeric(kind)) {
    fail(A, CP("Λάθος τύπος παραμέτρου στη συνάρτηση ") + Keyword(N.alpha) + ".",
         DetailTable(arguments, singular(type)));
    return;
  }
  const Builtin f = *BuiltinOf(N.alpha);
  X.typos = BuiltinResultType(f, kind);
  if (A.value.empty()) return;
  const BuiltinValue result = ApplyBuiltin(f, kind, A.value);
  if (result.domain == Domain::NotANumber) {
    fail(A, NotANumber(A.value).msg);
  } else if (result.domain != Domain::Ok) {
    const Message m = DomainFailure(result.domain, CP("της συνάρτησης ") + Upper(N.alpha));
    const Text detail = arguments == A.value ? Text() : DetailTable(arguments, A.value);
    fail(X, m.msg, m.detail.empty() ? detail : m.detail, m.hint);
  } else {
    X.value = result.value;
  }
}

void TParser::callUserFunction(YYSType& X, const YYSType& N, const YYSType& A, const Tmodule& m)
{
  if (m.Kind == CP("ΔΙΑΔΙΚΑΣΙΑ")) {
    const Message procedure = ProcedureAsValue(N.alpha);
    fail(N, procedure.msg, procedure.detail, procedure.hint);
    return;
  }
  X.typos = m.ResultType;
  const int count = ParamsNum(argumentsOf(A));
  if (count != m.ParamCount) {
    fail(insideParentheses(A), CP("Λάθος πλήθος παραμέτρων."),
         CP("Η συνάρτηση ") + CodeName(m.Name) + CP(" απαιτεί ") + std::to_string(m.ParamCount) +
             (m.ParamCount < 2 ? CP(" παράμετρο.") : CP(" παραμέτρους.")));
    return;
  }
  checkArgumentTypes(A, m);
  if (s_.run.ExecActive) handOver(X);
}

// Every argument is checked; while watch expressions are evaluated the last
// mismatch is the one recorded.
void TParser::checkArgumentTypes(const YYSType& A, const Tmodule& m)
{
  const std::string_view arguments = argumentsOf(A);
  for (int i = 1; i <= m.ParamCount; ++i) {
    const Text type =
        m.ParamCount == 1 ? EffectiveType(A.typos, arguments, A.value) : Trim(Param(A.typos, i));
    const Text& formal = m.Params[static_cast<size_t>(i)].Type;
    if (AcceptsArgument(formal, type)) continue;
    fail(argumentAt(A, i),
         CP("Λάθος τύπος της ") + std::to_string(i) + CP("ης παραμέτρου στην κλήση της συνάρτησης ") +
             CodeName(m.Name) + ".",
         CompareTableStart() + TextFont() + CP("Αναμενόταν") + CompareColon() + KeywordFont() +
             HtmlEscape(singular(formal)) + CompareNextRow() + HtmlEscape(Trim(Param(arguments, i))) +
             CompareColon() + KeywordFont() + HtmlEscape(type) + CompareTableEnd());
  }
}

// The interpreter runs the function and evaluates the statement again with
// its result in place of the call; this evaluation ends here with no value.
// Watch expressions never start a call.
void TParser::handOver(const YYSType& call)
{
  if (!s_.run.WatchEvaluation && s_.EvaluateCustomFunction)
    s_.EvaluateCustomFunction(
        Text(text_.substr(static_cast<size_t>(call.start - 1), static_cast<size_t>(call.end - call.start))),
        nullptr);
  s_.parseResult.value.clear();
  s_.parseResult.typos = InvalidType();
  handedOver_ = true;
}

}  // namespace kyps
