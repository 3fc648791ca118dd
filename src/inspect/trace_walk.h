#pragma once
// One walk over the trace of the last run that both forms of the review (the
// web page and the plain-text tables) follow: which rows there are, in which
// table, with which cells.
#include <optional>

#include "module_vars.h"

namespace kyps {

// The review's three toggles.
struct ReviewOptions {
  bool conditions = true;  // "Συνθήκες": rows of tests
  bool output = true;      // "Οθόνη": rows of output
  bool statements = true;  // "Εντολές": the line cell shows the line's text
};

// The deepest nesting of activation tables; deeper activations continue in
// the table at this depth, so that a deep recursion stays displayable.
inline constexpr int kMaxReviewNesting = 40;

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  // Every record that is not part of an earlier record's row comes here
  // first, whether it makes a row or not.
  virtual void record() {}
  // An activation begins: its title and column titles follow. nested: inside
  // the table of the caller (false for the first one, and past kMaxReviewNesting).
  virtual void entered(const TptSym& r, const TModVars& module, bool nested) = 0;
  // The run is back in r's module; closesTable: the callee's table was nested.
  virtual void returned(const TptSym& r, const TModVars& module, bool closesTable) = 0;
  virtual void outputRow(const TptSym& r, const Text& text) = 0;
  virtual void testRow(const TptSym& r) = 0;  // also for an empty value
  // One value per column of the module; binding: parameters bound or copied back.
  virtual void valueRow(const TptSym& r, const std::vector<std::optional<Text>>& cells, bool binding) = 0;
  // False stops the walk (the document grew too large).
  virtual bool wantsMore() const { return true; }
};

// Feeds the sink from the trace of the last run.
void WalkTrace(const Session& s, const ReviewOptions& options, TraceSink& sink);

}  // namespace kyps
