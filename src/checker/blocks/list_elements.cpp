#include <string>

#include "block_checks.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/text/charclass.h"
#include "report/markup.h"
#include "report/reporter.h"

namespace kyps {
namespace {

// The message for a missing element k of a list statement of this kind, or
// empty when the kind has no list.
Text missingElement(const Text& kind, int k)
{
  const std::string n = std::to_string(k);
  if (kind == CP("ΠΕΡΙΠΤΩΣΗ"))
    return CP("Λείπει η ") + n + CP("η τιμή της εντολής ") + KeywordText(kind) + ".";
  if (kind == CP("ΓΡΑΨΕ") || kind == CP("ΓΡΑΨΕ_"))
    return CP("Λείπει το ") + n + CP("ο στοιχείο της εντολής ") + KeywordText(kind) + ".";
  if (IsDeclarationKind(kind) || kind == CP("ΔΙΑΒΑΣΕ"))
    return CP("Λείπει η ") + n + CP("η μεταβλητή της λίστας.");
  if (kind == CP("ΔΙΑΔΙΚΑΣΙΑ") || kind == CP("ΚΑΛΕΣΕ"))
    return CP("Λείπει η ") + n + CP("η παράμετρος της διαδικασίας.");
  if (kind == CP("ΣΥΝΑΡΤΗΣΗ")) return CP("Λείπει η ") + n + CP("η παράμετρος της συνάρτησης.");
  return {};
}

void checkRow(Session& s, const StrucRow& row)
{
  const Text kind = row.kind();
  if (missingElement(kind, 1).empty()) return;
  const bool header = KindIsOneOf(kind, {CP("ΚΑΛΕΣΕ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ")});
  const Text list = header ? FunctionParams(row.p1) : row.p1;
  // The characters of the line before the list: the kind, and then the colon
  // of a declaration or the name and "(" of a header or call.
  int listStart = static_cast<int>(row.Cmd.size());
  if (header)
    listStart += static_cast<int>(row.p1.find('(')) + 1;
  else if (IsDeclarationKind(kind))
    listStart += 1;
  const std::vector<ListElement> elements = SplitList(list);
  for (size_t i = 0; i < elements.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const ListElement& element = elements[i];
    if (!Trim(element.text).empty()) continue;
    // The underline takes the empty element with the comma before it, or
    // after it for the first element, so that it never falls past the line.
    const int col = listStart + element.pos + (k == 1 ? 1 : 0);
    CreateError(s, row.Line, col, static_cast<int>(element.text.size()) + 1, missingElement(kind, k));
    return;
  }
}

}  // namespace

void CheckForMissingListElements(Session& s)
{
  for (const StrucRow& row : s.StrucTable1) {
    s.parse.currentLine = row.Line;
    checkRow(s, row);
  }
}

}  // namespace kyps
