#include <string>

#include "checker/common_texts.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "structure_tables.h"

namespace kyps {
namespace {

int length(const Text& text)
{
  return static_cast<int>(text.size());
}

StrucRow2 copyOf(const StrucRow& row)
{
  StrucRow2 copy;
  static_cast<StrucRow&>(copy) = row;
  return copy;
}

const Text& editorLine(const Session& s, int line)
{
  static const Text none;
  return line >= 1 && line <= static_cast<int>(s.code.size()) ? s.code[line - 1] : none;
}

// A list statement whose list is empty.
void emptyList(Session& s, const StrucRow& row, const Text& kind)
{
  const int col = length(row.Cmd) + 1;
  const Text after = CP("Μετά την εντολή ");
  if (IsDeclarationKind(kind)) {
    // Whether the colon is missing is read from what the pupil typed.
    if (editorLine(s, row.Line).find(':') == Text::npos)
      CreateError(s, row.Line, col, 2, CP("Αναμενόταν άνω-κάτω τελεία \":\"."), {},
                  after + KeywordText(kind) + CP(" πρέπει να υπάρχει άνω-κάτω τελεία."));
    else
      CreateError(s, row.Line, col, 2, CP("Αναμενόταν όνομα μεταβλητής."), {},
                  after + KeywordText(kind + ":") + CP(" πρέπει να υπάρχει λίστα μεταβλητών."));
  } else if (kind == CP("ΔΙΑΒΑΣΕ")) {
    CreateError(s, row.Line, col, 2, CP("Αναμενόταν όνομα μεταβλητής."), {},
                after + KeywordText(kind) + CP(" πρέπει να υπάρχει λίστα μεταβλητών."));
  } else if (kind == CP("ΠΕΡΙΠΤΩΣΗ")) {
    CreateError(s, row.Line, col, 2, CP("Αναμενόταν τιμή ή έκφραση."), {},
                after + KeywordText(kind) + CP(" πρέπει να υπάρχει λίστα τιμών ή εκφράσεων."));
  } else if (kind == CP("ΓΡΑΨΕ")) {
    StrucRow2 out = copyOf(row);
    out.p3 = "0";
    s.StrucTable2.append(std::move(out));
  }
}

// ΑΚΕΡΑΙΕΣ ΠΡΑΓΜΑΤΙΚΕΣ ΧΑΡΑΚΤΗΡΕΣ ΛΟΓΙΚΕΣ ΓΡΑΨΕ ΓΡΑΨΕ_ ΔΙΑΒΑΣΕ ΠΕΡΙΠΤΩΣΗ: element { , element }
void breakList(Session& s, const StrucRow& row, const Text& kind)
{
  std::vector<ListElement> elements = SplitList(row.p1);
  if (elements.empty()) {
    emptyList(s, row, kind);
    return;
  }
  for (size_t k = 0; k < elements.size(); ++k) {
    StrucRow2 out = copyOf(row);
    out.p1 = std::move(elements[k].text);
    out.p3 = std::to_string(elements[k].pos);
    out.p4 = k > 0 ? "..." : "";
    s.StrucTable2.append(std::move(out));
  }
}

struct NameTexts {
  const Text& missing;  // "Αναμενόταν όνομα διαδικασίας."
  const Text& invalid;  // " δεν είναι έγκυρο όνομα διαδικασίας."
};

// The name of a header or call may not be an array element either, so it is
// tested as a plain name. False when it was reported.
bool checkName(Session& s, const StrucRow& row, const Text& name, const NameTexts& texts)
{
  const int code = ValidIdent(name);
  if (code < 0)
    CreateError(s, row.Line, length(row.Cmd) + 1, 1, texts.missing);
  else if (code > 0)
    CreateError(s, row.Line, length(row.Cmd) + length(name) + code - length(TrimLeft(name)), 1,
                CP("Το ") + CodeName(Trim(name)) + texts.invalid, {}, ValidNamesHint());
  return code == 0;
}

// The parameter list's parentheses: a "(" needs its ")", and nothing may stand
// between the ")" and `end` (the end of the header, or a function's last ":"),
// since no later stage would ever look at that text. False when reported.
bool checkParentheses(Session& s, const StrucRow& row, size_t end)
{
  const size_t open = row.p1.find('(');
  if (open == Text::npos || open >= end) return true;
  const size_t close = row.p1.rfind(')', end - 1);
  if (close == Text::npos || close < open) {
    CreateError(s, row.Line, length(row.Cmd) + static_cast<int>(open) + 1, 1,
                CP("Δεν βρέθηκε το σύμβολο \"") + KeywordText(")") + "\".");
    return false;
  }
  const Text stray = row.p1.substr(close + 1, end - close - 1);
  if (Trim(stray).empty()) return true;
  CreateError(s, row.Line, length(row.Cmd) + static_cast<int>(close) + 2 + LeadingBlanks(stray),
              length(Trim(stray)),
              CP("Το ") + CodeName(Trim(stray)) +
                  CP(" δεν μπορεί να βρίσκεται μετά την παρένθεση που κλείνει τις παραμέτρους."));
  return false;
}

void appendParameters(Session& s, int line, const Text& kind, const Text& params)
{
  for (ListElement& element : SplitList(params)) {
    StrucRow2 out;
    out.Line = line;
    out.Cmd = kind;
    out.p1 = std::move(element.text);
    out.p4 = "...";
    s.StrucTable2.append(std::move(out));
  }
}

// ΔΙΑΔΙΚΑΣΙΑ name [ ( parameters ) ]   and   ΚΑΛΕΣΕ name [ ( arguments ) ]
void breakProcedure(Session& s, const StrucRow& row, const Text& kind)
{
  const Text name = row.p1.substr(0, row.p1.find('('));
  if (!checkName(s, row, name,
                 {CP("Αναμενόταν όνομα διαδικασίας."), CP(" δεν είναι έγκυρο όνομα διαδικασίας.")}) ||
      !checkParentheses(s, row, row.p1.size()))
    return;
  StrucRow2 header = copyOf(row);
  header.p1 = name;
  s.StrucTable2.append(std::move(header));
  appendParameters(s, row.Line, kind == CP("ΚΑΛΕΣΕ") ? CP("Π_ΠΑΡΑΜΕΤΡΟΣ") : CP("Τ_ΠΑΡΑΜΕΤΡΟΣ"),
                   FunctionParams(row.p1));
}

// ΣΥΝΑΡΤΗΣΗ name [ ( parameters ) ] : type
void breakFunction(Session& s, const StrucRow& row)
{
  const Text type = FunctionType(row.p1);
  const int headerEnd = length(TrimRight(row.p1)) + length(row.Cmd);
  if (type.empty()) {
    CreateError(s, row.Line, headerEnd + 1, 2, CP("Δεν εντοπίστηκε ο τύπος της συνάρτησης."), {},
                CP("Στο τέλος της επικεφαλίδας κάθε συνάρτησης πρέπει να αναγράφεται ο τύπος του "
                   "επιστρεφόμενου αποτελέσματος."));
    return;
  }
  // Compared and stored accent-free, so that an accent typed on another
  // letter than the usual spelling's still gives the plain type word.
  const Text plainType = Normalised(type);
  if (!KindIsOneOf(plainType, {CP("ΑΚΕΡΑΙΑ"), CP("ΠΡΑΓΜΑΤΙΚΗ"), CP("ΛΟΓΙΚΗ"), CP("ΧΑΡΑΚΤΗΡΑΣ")})) {
    CreateError(s, row.Line, headerEnd - length(type) + 1, length(type), CP("Λάθος τύπος της συνάρτησης."),
                {},
                CP("Ο τύπος μιας συνάρτησης μπορεί να είναι ένας από τους: ΑΚΕΡΑΙΑ, ΠΡΑΓΜΑΤΙΚΗ, "
                   "ΧΑΡΑΚΤΗΡΑΣ, ΛΟΓΙΚΗ."));
    return;
  }
  // Without parameters the name runs up to the type's colon, so that «Φ: Α: ΑΚΕΡΑΙΑ» is no valid header.
  const size_t paren = row.p1.find('('), colon = row.p1.rfind(':');
  const Text name = row.p1.substr(0, paren != Text::npos ? paren : colon);
  if (!checkName(s, row, name,
                 {CP("Αναμενόταν όνομα συνάρτησης."), CP(" δεν είναι έγκυρο όνομα συνάρτησης.")}) ||
      !checkParentheses(s, row, colon))
    return;
  StrucRow2 header = copyOf(row);
  header.p1 = name;
  header.p2 = plural(plainType);
  s.StrucTable2.append(std::move(header));
  appendParameters(s, row.Line, CP("Τ_ΠΑΡΑΜΕΤΡΟΣ"), FunctionParams(row.p1));
}

}  // namespace

void BreakLists(Session& s, const StrucRow& row)
{
  const Text kind = row.kind();
  if (IsDeclarationKind(kind) ||
      KindIsOneOf(kind, {CP("ΓΡΑΨΕ"), CP("ΓΡΑΨΕ_"), CP("ΔΙΑΒΑΣΕ"), CP("ΠΕΡΙΠΤΩΣΗ")}))
    breakList(s, row, kind);
  else if (kind == CP("ΔΙΑΔΙΚΑΣΙΑ") || kind == CP("ΚΑΛΕΣΕ"))
    breakProcedure(s, row, kind);
  else if (kind == CP("ΣΥΝΑΡΤΗΣΗ"))
    breakFunction(s, row);
  else
    s.StrucTable2.append(copyOf(row));
}

}  // namespace kyps
