/*
 * Walks the last run's trace once and turns its records into sink calls: activations entered and
 * left, output rows, test rows and value rows. Walk builds the module variable lists and their
 * index once. run repeats step, which returns the next unconsumed index, so an output or binding
 * run can take several records. nesting_ holds one flag per open activation, so each return tells
 * whether the table it closes was nested. wantsMore is asked before every step.
 */
#include "trace_walk.h"

#include "interp/trace_records.h"

namespace kyps {
namespace {

class Walk {
 public:
  Walk(const Session& s, const ReviewOptions& options, TraceSink& sink)
      : s_(s), options_(options), sink_(sink), lists_(GenerateModVars(s)), index_(lists_)
  {
  }

  void run()
  {
    const size_t count = s_.trace.size();
    // i advances by step's return rather than by one, so records folded into an earlier row are
    // not visited again.
    for (size_t i = 0; i < count && sink_.wantsMore();) i = step(i);
  }

 private:
  const TModVars& moduleOf(const TptSym& r) const
  {
    const TModVars* m = index_.module(r.moduleName);
    return m ? *m : unknown_;
  }

  // Handles record i and returns the index of the next record not consumed.
  size_t step(size_t i)
  {
    const TptSym r = s_.trace[i];
    const TModVars& module = moduleOf(r);
    sink_.record();
    if (r.name == EntryMarker()) {
      // The first record never nests. With kMaxReviewNesting flags already open (40), the next
      // activation pushes false and stays in the current table.
      const bool nested = i > 0 && static_cast<int>(nesting_.size()) < kMaxReviewNesting;
      nesting_.push_back(nested);
      sink_.entered(r, module, nested);
      return i + 1;
    }
    if (r.name == ReturnMarker()) {
      bool closes = false;
      // A return with no open activation closes no table.
      if (!nesting_.empty()) {
        closes = nesting_.back();
        nesting_.pop_back();
      }
      sink_.returned(r, module, closes);
      return i + 1;
    }
    if (r.name == OutputMarker()) return output(i, r);
    if (r.name == TestMarker()) {
      if (options_.conditions) sink_.testRow(r);
      return i + 1;
    }
    if (r.binding) return binding(i, r, module);
    const int k = index_.column(module, r.name);
    if (k >= 0) {
      std::vector<std::optional<Text>> cells(static_cast<size_t>(module.count()));
      cells[static_cast<size_t>(k)] = r.value;
      sink_.valueRow(r, cells, false);
    }
    return i + 1;
  }

  // Items of one output statement on one line form one row.
  size_t output(size_t i, const TptSym& r)
  {
    Text text = r.value;
    size_t next = i + 1;
    for (; next < s_.trace.size(); ++next) {
      const TptSym more = s_.trace[next];
      if (more.name != OutputMarker() || more.line != r.line) break;
      text += ' ';
      text += more.value;
    }
    if (!options_.output) return i + 1;  // the following items are skipped one by one
    sink_.outputRow(r, text);
    return next;
  }

  size_t binding(size_t i, const TptSym& r, const TModVars& module)
  {
    std::vector<std::optional<Text>> cells(static_cast<size_t>(module.count()));
    size_t next = i;
    for (; next < s_.trace.size(); ++next) {
      const TptSym b = s_.trace[next];
      if (!b.binding) break;
      const int k = index_.column(module, b.name);
      // The first value bound to a column wins; names outside the module's columns are dropped.
      if (k >= 0 && !cells[static_cast<size_t>(k)]) cells[static_cast<size_t>(k)] = b.value;
    }
    sink_.valueRow(r, cells, true);
    return next;
  }

  const Session& s_;
  const ReviewOptions& options_;
  TraceSink& sink_;
  std::vector<TModVars> lists_;
  ModVarsIndex index_;
  TModVars unknown_;
  std::vector<bool> nesting_;  // per open activation: its table is nested
};

}  // namespace

void WalkTrace(const Session& s, const ReviewOptions& options, TraceSink& sink)
{
  Walk(s, options, sink).run();
}

}  // namespace kyps
