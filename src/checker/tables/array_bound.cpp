#include "array_bound.h"

#include "expr/parse_expr.h"

namespace kyps {

Text EvaluateArrayBound(Session& s, const Text& module, std::string_view bound)
{
  struct Restore {  // also when the evaluation reports an error and abandons the check
    Session& s;
    ParseSettings parse = s.parse;
    Text module = s.currentModule;
    ~Restore()
    {
      s.parse = parse;
      s.currentModule = module;
    }
  } restore{s};
  s.currentModule = module;
  ParseExpr(s, bound, -1, false, true);
  return s.parseResult.value;
}

}  // namespace kyps
