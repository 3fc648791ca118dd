#pragma once
// The execution review as a web page: one table per module activation, a
// column per variable of the module, a row per step of the trace.
#include "trace_walk.h"

namespace kyps {

// Building a review of more cells than this asks the user first.
inline constexpr long long kReviewCellsWithoutQuestion = 20000;
// A page larger than this is not built: no view lays it out in useful time.
inline constexpr size_t kMaxReviewBytes = size_t{24} << 20;

// T records in modules of at most V columns: the page is large enough to ask
// whether to go on. A program without variables still counts one column.
bool ReviewNeedsQuestion(size_t records, int columns);
// The largest column count of any module of the last run.
int ReviewColumns(const Session& s);

struct ReviewPage {
  Text html;              // empty when refused
  bool tooLarge = false;  // the page passed kMaxReviewBytes and was not built
};

// The whole page (Windows-1253 text; every name, value and line text escaped).
ReviewPage CreatePT(const Session& s, const ReviewOptions& options = {});

// The question and the refusal, as the window shows them.
const Text& ReviewQuestionTitle();
Text ReviewQuestionText();
Text ReviewTooLargeText();

}  // namespace kyps
