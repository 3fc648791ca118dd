#include "check_syntax.h"

#include <algorithm>
#include <optional>

#include "checker/common_texts.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/classifier.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "match.h"
#include "text_after_keyword.h"

namespace kyps {
namespace {

// The text after the statement's keyword, its leading blank kept.
Text afterKeyword(const Text& line, int indent, const Text& keyword)
{
  const size_t from = static_cast<size_t>(indent) + keyword.size();
  return from < line.size() ? line.substr(from) : Text{};
}

// A statement checked by a pattern, and the pattern elements (1-based, 0 for
// none) whose texts become p1..p4.
struct Shape {
  Pattern pattern;
  std::array<int, 4> parts;
};

std::optional<Shape> shapeOf(const Text& kind)
{
  const Text& var = VarSlot();
  const Text& expr = ExprSlot();
  if (kind == CP("ΣΥΝΑΡΤΗΣΗ")) return Shape{{CP("ΣΥΝΑΡΤΗΣΗ"), ":"}, {0, 0, 0, 0}};
  if (kind == "<--") return Shape{{var, "<--", expr}, {1, 3, 0, 0}};
  if (kind == CP("ΑΝ")) return Shape{{CP("ΑΝ"), expr, CP("ΤΟΤΕ")}, {2, 0, 0, 0}};
  if (kind == CP("ΑΛΛΙΩΣ_ΑΝ")) return Shape{{CP("ΑΛΛΙΩΣ_ΑΝ"), expr, CP("ΤΟΤΕ")}, {2, 0, 0, 0}};
  if (kind == CP("ΕΠΙΛΕΞΕ")) return Shape{{CP("ΕΠΙΛΕΞΕ"), expr}, {2, 0, 0, 0}};
  if (kind == CP("ΟΣΟ")) return Shape{{CP("ΟΣΟ"), expr, CP("ΕΠΑΝΑΛΑΒΕ")}, {2, 0, 0, 0}};
  if (kind == CP("ΜΕΧΡΙΣ_ΟΤΟΥ")) return Shape{{CP("ΜΕΧΡΙΣ_ΟΤΟΥ"), expr}, {2, 0, 0, 0}};
  if (kind == CP("ΓΙΑ"))
    return Shape{{CP("ΓΙΑ"), var, CP("ΑΠΟ"), expr, CP("ΜΕΧΡΙ"), expr, CP("ΜΕ ΒΗΜΑ"), expr}, {2, 4, 6, 8}};
  return std::nullopt;
}

void matchShape(Session& s, int lineIndex, Shape shape, StrucRow& row)
{
  const Pattern written = shape.pattern;
  int end = 0;
  const int code = Match(s.code2[lineIndex], shape.pattern, &end);
  if (code != 0) {
    CreateMatchError(s, lineIndex, shape.pattern, code);
    return;
  }
  // A statement after ΤΟΤΕ or ΕΠΑΝΑΛΑΒΕ would never run.
  const auto last = std::find_if(written.rbegin(), written.rend(), [](const Text& e) { return !e.empty(); });
  if (end > 0 && KindIsOneOf(*last, {CP("ΤΟΤΕ"), CP("ΕΠΑΝΑΛΑΒΕ")}) && ReportTextAfterKeyword(s, lineIndex, *last, end))
    return;
  Text* cells[] = {&row.p1, &row.p2, &row.p3, &row.p4};
  for (int k = 0; k < 4; ++k)
    if (shape.parts[k] > 0) *cells[k] = shape.pattern[shape.parts[k] - 1];
}

// ΠΡΟΓΡΑΜΜΑ name
void programHeader(Session& s, int lineIndex, int indent, StrucRow& row)
{
  const Text& line = s.code2[lineIndex];
  const Text& keyword = CP("ΠΡΟΓΡΑΜΜΑ");
  row.p1 = afterKeyword(line, indent, keyword);
  if (ValidIdent(row.p1) == 0) return;
  const int after = indent + static_cast<int>(keyword.size()) + 1;  // the column right after the keyword
  const Text name = Trim(row.p1);
  if (name.empty()) {
    CreateError(s, lineIndex + 1, after, 2, CP("Αναμενόταν όνομα προγράμματος."));
    return;
  }
  CreateError(s, lineIndex + 1, after + LeadingBlanks(row.p1), static_cast<int>(name.size()),
              CP("Το ") + CodeName(name) + CP(" δεν είναι έγκυρο όνομα προγράμματος."), {}, ValidNamesHint());
}

// ΑΚΕΡΑΙΕΣ: names   -- the text before the colon becomes the kind, the names p1
void declaration(Session& s, int lineIndex, int indent, const Text& kind, StrucRow& row)
{
  const Text& line = s.code2[lineIndex];
  const size_t colon = line.find(':');
  if (colon == Text::npos || inQuotes(line, static_cast<int>(colon) + 1)) return;  // reported with the lists
  // Anything between the type and the colon would make the row's kind a text
  // that no later stage knows, and the declaration would be silently dropped.
  if (Trim(line.substr(0, colon)) != kind) {
    CreateError(s, lineIndex + 1, indent + static_cast<int>(kind.size()) + 1, 2,
                CP("Αναμενόταν άνω-κάτω τελεία \":\"."), {},
                CP("Μετά την εντολή ") + KeywordText(kind) + CP(" πρέπει να υπάρχει άνω-κάτω τελεία."));
    return;
  }
  row.Cmd = line.substr(0, colon);
  row.p1 = line.substr(colon + 1);
}

}  // namespace

StrucRow CheckSyntax(Session& s, SyntaxState& state, int lineIndex)
{
  s.parse.currentLine = lineIndex + 1;
  const Text& line = s.code2.at(lineIndex);
  const int indent = LeadingBlanks(line);
  const Text kind = CmdType(line);
  StrucRow row;
  row.Cmd = kind.empty() || kind == "<--" ? kind : Text(indent, ' ') + kind;

  if (KindIsOneOf(kind, {CP("ΠΡΟΓΡΑΜΜΑ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ"), CP("ΜΕΤΑΒΛΗΤΕΣ"), CP("ΑΡΧΗ")}))
    state.inConstants = false;
  else if (kind == CP("ΣΤΑΘΕΡΕΣ"))
    state.inConstants = true;

  // "ΑΛΛΙΩΣ α <-- 1" reads as an assignment, "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ ΓΡΑΨΕ α" as a case.
  if (KindIsOneOf(kind, {"<--", CP("ΠΕΡΙΠΤΩΣΗ")}) && ReportTextAfterLoneKeyword(s, lineIndex)) return row;

  if (kind == CP("ΠΡΟΓΡΑΜΜΑ")) {
    programHeader(s, lineIndex, indent, row);
  } else if (KindIsOneOf(kind, {CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΚΑΛΕΣΕ"), CP("ΓΡΑΨΕ"), CP("ΓΡΑΨΕ_"), CP("ΔΙΑΒΑΣΕ"),
                            CP("ΠΕΡΙΠΤΩΣΗ")})) {
    row.p1 = afterKeyword(line, indent, kind);
  } else if (IsDeclarationKind(kind)) {
    declaration(s, lineIndex, indent, kind, row);
  } else if (auto shape = shapeOf(kind)) {
    matchShape(s, lineIndex, *shape, row);
    if (kind == CP("ΣΥΝΑΡΤΗΣΗ")) row.p1 = afterKeyword(line, indent, kind);
  } else if (kind == UnknownKind()) {
    UnknownStatement(s, state, lineIndex, row);
  }
  return row;
}

}  // namespace kyps
