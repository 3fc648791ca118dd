// ΚΑΛΕΣΕ procedure(arguments): a procedure of the program, as many
// arguments as it has parameters, each a variable of its parameter's type.
#include "report/markup.h"
#include "report/reporter.h"
#include "checker/tables/structure_tables.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "type_walk.h"

namespace kyps {
namespace {

Text procedureNamed(const Text& name)
{
  // Gives the keyword in keyword font and the HTML-escaped name in code font, then switches back
  // to text font.
  return KeywordFont() + CP("ΔΙΑΔΙΚΑΣΙΑ") + CodeFont() + " \"" + HtmlEscape(name) + '"' + TextFont();
}

// For example, lineText(12) gives " (γραμμή 12)".
Text lineText(int line) { return CP(" (γραμμή ") + std::to_string(line) + ")"; }

}  // namespace

// ΚΑΛΕΣΕ name(arguments), followed by one Π_ΠΑΡΑΜΕΤΡΟΣ row per argument
void TypeWalk::procedureCall(int r)
{
  StructureTable2& table = s_.StrucTable2;
  StrucRow2& call = table[r];
  const Text name = Trim(call.p1);
  const int nameColumn = CellColumn(call.p1, Length(call.Cmd));
  // ModuleDetails copies the found module into s.moduleDetails, which the rest of this method
  // reads through m.
  if (!ModuleDetails(s_, name))
    CreateError(s_, call.Line, nameColumn, Length(name), CP("Άγνωστη ") + procedureNamed(name) + ".",
                CP("Δεν έχει υλοποιηθεί διαδικασία με αυτό το όνομα."));
  const Tmodule& m = s_.moduleDetails;
  // describeModule sets FirstRow to the row after the header, so FirstRow - 1 is the header's row
  // in StrucTable2.
  const int header = m.FirstRow - 1;
  const int headerLine = table[header].Line;
  // A function called with ΚΑΛΕΣΕ is reported, and its header line is underlined for reference.
  if (m.Kind == CP("ΣΥΝΑΡΤΗΣΗ")) {
    UnderlineWholeLine(s_, headerLine);
    CreateError(s_, call.Line, nameColumn, Length(name),
                CP("Το ") + CodeName(name) + CP(" είναι ") + KeywordText(CP("ΣΥΝΑΡΤΗΣΗ")) + lineText(headerLine) + ".",
                CodeFont() + HtmlEscape(m.Name) + " : " + KeywordFont() + singular(m.ResultType) + CP(" ΣΥΝΑΡΤΗΣΗ") +
                    TextFont(),
                CP("Η ΚΑΛΕΣΕ χρησιμοποιείται για την εκτέλεση διαδικασιών. Η εκτέλεση συναρτήσεων γίνεται έμμεσα, "
                   "με αναφορά τους σε εκφράσεις ή συνθήκες."));
  }
  // The call row's leap1 holds the header row, the row execution jumps to.
  call.leap1 = std::to_string(header);

  // Counts the Π_ΠΑΡΑΜΕΤΡΟΣ rows that BreakLists placed right after the call, one for each
  // argument.
  int count = 0;
  while (r + count + 1 <= table.count() && table[r + count + 1].Cmd == CP("Π_ΠΑΡΑΜΕΤΡΟΣ")) ++count;
  // The arguments stand after the "(" that follows the name.
  const Text& text = line(call);
  const size_t open = text.find('(', static_cast<size_t>(Length(call.Cmd)));
  // `before` is the base that argument positions are added to: the '(' index plus one, or the
  // text's length when there is no '('.
  const int before = open == Text::npos ? Length(text) : static_cast<int>(open) + 1;
  const Text arguments = open == Text::npos ? Text() : FunctionParams(text.substr(open));
  // For a header with two parameters and the call "ΚΑΛΕΣΕ Π(α)", count is 1. The table then shows
  // 2 expected and 1 found, and highlights the arguments, or the name when there are none.
  if (count != m.ParamCount) {
    UnderlineWholeLine(s_, headerLine);
    const bool none = Trim(arguments).empty();
    CreateError(s_, call.Line, none ? nameColumn : CellColumn(arguments, before),
                none ? Length(name) : Length(Trim(arguments)),
                CP("Λάθος πλήθος παραμέτρων στη ") + procedureNamed(name) + ".",
                CompareTableStart() + TextFont() + CP("Αναμένονταν") + CompareColon() + TextFont() +
                    std::to_string(m.ParamCount) + lineText(headerLine) + CompareNextRow() + TextFont() +
                    CP("Βρέθηκαν") + CompareColon() + TextFont() + std::to_string(count) + CompareTableEnd());
  }
  // Only the arguments present are checked, each one against parameter i, at column before +
  // ParamPos(arguments, i).
  for (int i = 1; i <= count; ++i) argument(call, m, i, table[r + i], before + ParamPos(arguments, i));
}

// An argument must be a variable, an element or a whole array, so that the
// procedure can give it back its value; its type is the parameter's exactly.
void TypeWalk::argument(const StrucRow2& call, const Tmodule& m, int i, const StrucRow2& argRow, int offset)
{
  // The argument is evaluated first, so its type is known even when it is then rejected as no
  // variable.
  const Evaluated e = evaluate(argRow.p1, offset, true);
  const Text written = Trim(argRow.p1);
  const int column = CellColumn(argRow.p1, offset);
  const int headerLine = s_.StrucTable2[m.FirstRow - 1].Line;
  bool variable = IsVariableReference(written);
  Tsymrec symbol;
  bool found = false;
  if (variable) {
    // A whole name must be a symbol with Info ΜΕΤΑΒΛΗΤΗ, so a constant is rejected here.
    found = lookUp(symbol, written);
    // An element «Α[ι]» is no symbol of its own; its evaluation has found it.
    variable = found ? symbol.Info == CP("ΜΕΤΑΒΛΗΤΗ") : written.find('[') != Text::npos;
  }
  if (!variable) {
    Text detail = TextFont() + CP("Το ") + CodeName(written) + CP(" δεν είναι μεταβλητή.");
    // When the symbol has a type, for example a constant, its declaration is added to show what it
    // is.
    if (found && !symbol.Type.empty())
      detail += "<br>" + CodeFont() + HtmlEscape(symbol.Name) + " : " + KeywordFont() + singular(symbol.Type) + " " +
                symbol.Info + CompareTableEnd();
    CreateError(s_, call.Line, column, Length(written),
                CP("Μη-έγκυρη παράμετρος στην κλήση της ") + KeywordFont() + CP("ΔΙΑΔΙΚΑΣΙΑΣ") + CodeFont() + " \"" +
                    HtmlEscape(Trim(call.p1)) + '"' + TextFont() + ".",
                detail,
                CP("Κατά την κλήση μιας διαδικασίας οι παράμετροι πρέπει να είναι μεταβλητές ώστε να μπορούν να "
                   "αποθηκεύσουν τα αποτελέσματά της."));
  }
  // typeParameters set this from the module's declarations; it is empty when the parameter was
  // never declared.
  const Text& formal = m.Params[static_cast<size_t>(i)].Type;
  // The types are compared as exact text, so ΑΚΕΡΑΙΕΣ and ΠΡΑΓΜΑΤΙΚΕΣ never match.
  if (e.type == formal) return;
  // The header line is underlined so that the pupil sees the parameter's declared type next to the
  // call.
  UnderlineWholeLine(s_, headerLine);
  CreateError(s_, call.Line, column, Length(written),
              CP("Λάθος τύπος της ") + std::to_string(i) + CP("ης παραμέτρου στην κλήση της ") + KeywordFont() +
                  CP("ΔΙΑΔΙΚΑΣΙΑΣ") + CodeFont() + " \"" + HtmlEscape(m.Name) + '"' + TextFont() + ".",
              CompareTableStart() + TextFont() + CP("Αναμενόταν") + CompareColon() + KeywordFont() +
                  HtmlEscape(singular(formal)) + TextFont() + "</b>" + lineText(headerLine) + CompareNextRow() +
                  HtmlEscape(written) + CompareColon() + KeywordFont() + HtmlEscape(singular(e.type)) +
                  CompareTableEnd());
}

}  // namespace kyps
