#include "run_errors.h"

#include "report/markup.h"
#include "report/reporter.h"

namespace kyps {

void RunError(Session& s, int line, const Text& msg, const Text& detail, const Text& hint)
{
  s.parse.offset = -1;
  CreateError(s, line, 0, 0, msg, detail, hint);
  throw ErrorAbort{};  // while watch expressions are evaluated the reporter returns; a run still stops
}

void InternalRunError(Session& s, int line, std::string_view what)
{
  RunError(s, line, CP("Εσωτερικό σφάλμα του διερμηνευτή: η εκτέλεση δεν μπορεί να συνεχιστεί."),
           HtmlEscape(what));
}

}  // namespace kyps
