#pragma once
// The correction of keywords typed with a spelling slip: a missing or extra
// accent, "σ" for a final "ς", or the keyboard left on the Latin layout.
#include <QString>

namespace kyps::ide {

enum class CorrectionScope {
  Program,  // every row
  Data,     // only the logical values: a data text holds values, never keywords
};

// The word that replaces a typed one (exact, case-sensitive), or an empty
// string when the word stays as it is.
QString CorrectedWord(const QString& typed, CorrectionScope scope);

// The characters whose typing corrects the word before the caret.
bool IsCorrectionTrigger(QChar typed);

// How many typed forms the scope corrects.
int CorrectedFormCount(CorrectionScope scope);

}  // namespace kyps::ide
