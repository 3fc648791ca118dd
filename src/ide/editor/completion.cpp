/*
 * Supplies completion words: a fixed keyword list built once, and the names a program declares.
 * The declared names come from a line-by-line scan that strips comments, takes each line's first
 * name as a possible keyword, and tracks whether the lines are in a constants block, a variables
 * block or neither. Names are compared by their engine form after Normalised, so different
 * spellings of one name count once and the first spelling found is kept.
 */
#include "ide/editor/completion.h"

#include <QSet>

#include "core/text/charclass.h"
#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

Text normalisedWord(const QString& word)
{
  // Converts to the engine's code page and normalises. The result is the key that declaration
  // keywords and duplicate names are compared by.
  return Normalised(ToEngine(word).text);
}

// A line without its comment ("!" outside string constants).
QString withoutComment(const QString& line)
{
  // Each apostrophe toggles the quoted state. For example, "x = 'a!' ! note" is cut at the second
  // "!", giving "x = 'a!' ".
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char('\'')) quoted = !quoted;
    if (line[i] == QLatin1Char('!') && !quoted) return line.left(i);
  }
  return line;
}

bool isNameChar(QChar c)
{
  return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString leadingName(const QString& text)
{
  // Leading blanks are skipped, and the name ends at the first character that is not a letter,
  // digit or underscore. A line starting with any other character gives an empty name.
  const QString trimmed = text.trimmed();
  int end = 0;
  while (end < trimmed.size() && isNameChar(trimmed[end])) ++end;
  return trimmed.left(end);
}

// "α, β[10], γ[2, 3]" -> α, β, γ: commas inside brackets do not separate.
QStringList listedNames(const QString& list)
{
  QStringList names;
  int depth = 0, from = 0;
  // The loop runs one step past the end with a pretend comma, so the last item is emitted too. For
  // example, "α[2,3]" gives only α, since its comma is at depth 1.
  for (int i = 0; i <= list.size(); ++i) {
    const QChar c = i < list.size() ? list[i] : QLatin1Char(',');
    if (c == QLatin1Char('[')) ++depth;
    if (c == QLatin1Char(']')) --depth;
    // Testing depth <= 0 rather than == 0 keeps splitting after an unmatched "]".
    if (c == QLatin1Char(',') && depth <= 0) {
      names << leadingName(list.mid(from, i - from));
      from = i + 1;
    }
  }
  return names;
}

// Which declaration block the scanned line belongs to.
enum class Section { None, Constants, Variables };

}  // namespace

const QStringList& KeywordCompletions()
{
  // Built on the first call and kept; each literal is decoded as UTF-8.
  static const QStringList words = [] {
    QStringList list;
    for (const char* w : {"Α_Μ",
                          "α_μ",
                          "Α_Τ",
                          "α_τ",
                          "ΑΚΕΡΑΙΑ",
                          "ακέραια",
                          "ΑΚΕΡΑΙΕΣ",
                          "ακέραιες",
                          "ΑΛΗΘΗΣ",
                          "αληθής",
                          "ΑΛΛΙΩΣ",
                          "αλλιώς",
                          "ΑΛΛΙΩΣ_ΑΝ",
                          "αλλιώς_αν",
                          "ΑΝ",
                          "αν",
                          "ΑΠΟ",
                          "από",
                          "ΑΡΧΗ",
                          "αρχή",
                          "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ",
                          "αρχή_επανάληψης",
                          "ΒΗΜΑ",
                          "βήμα",
                          "ΓΙΑ",
                          "για",
                          "ΓΡΑΨΕ",
                          "γράψε",
                          "ΓΡΑΨΕ_",
                          "γράψε_",
                          "ΔΙΑΒΑΣΕ",
                          "διάβασε",
                          "ΔΙΑΔΙΚΑΣΙΑ",
                          "διαδικασία",
                          "ΕΠΑΝΑΛΑΒΕ",
                          "επανάλαβε",
                          "ΕΠΙΛΕΞΕ",
                          "επίλεξε",
                          "ΕΦ",
                          "εφ",
                          "ΗΜ",
                          "ημ",
                          "ΚΑΙ",
                          "και",
                          "ΚΑΛΕΣΕ",
                          "κάλεσε",
                          "ΛΟΓ",
                          "λογ",
                          "ΛΟΓΙΚΕΣ",
                          "λογικές",
                          "ΛΟΓΙΚΗ",
                          "λογική",
                          "ΜΕ",
                          "με",
                          "ΜΕΤΑΒΛΗΤΕΣ",
                          "μεταβλητές",
                          "ΜΕΧΡΙ",
                          "μέχρι",
                          "ΜΕΧΡΙΣ_ΟΤΟΥ",
                          "μέχρις_ότου",
                          "ΟΣΟ",
                          "όσο",
                          "ΟΧΙ",
                          "όχι",
                          "ΠΕΡΙΠΤΩΣΗ",
                          "περίπτωση",
                          "ΠΡΑΓΜΑΤΙΚΕΣ",
                          "πραγματικές",
                          "ΠΡΑΓΜΑΤΙΚΗ",
                          "πραγματική",
                          "ΠΡΟΓΡΑΜΜΑ",
                          "πρόγραμμα",
                          "ΣΤΑΘΕΡΕΣ",
                          "σταθερές",
                          "ΣΥΝ",
                          "συν",
                          "ΣΥΝΑΡΤΗΣΗ",
                          "συνάρτηση",
                          "Τ_Ρ",
                          "τ_ρ",
                          "ΤΕΛΟΣ_ΑΝ",
                          "τέλος_αν",
                          "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ",
                          "τέλος_διαδικασίας",
                          "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
                          "τέλος_επανάληψης",
                          "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ",
                          "τέλος_επιλογών",
                          "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
                          "τέλος_προγράμματος",
                          "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ",
                          "τέλος_συνάρτησης",
                          "ΤΟΤΕ",
                          "τότε",
                          "ΧΑΡΑΚΤΗΡΑΣ",
                          "χαρακτήρας",
                          "ΧΑΡΑΚΤΗΡΕΣ",
                          "χαρακτήρες",
                          "ΨΕΥΔΗΣ",
                          "ψευδής"})
      list << QString::fromUtf8(w);
    return list;
  }();
  return words;
}

QList<CompletionWord> DeclaredNames(const QStringList& lines)
{
  QList<CompletionWord> names;
  QSet<QByteArray> seen;
  auto add = [&](const QString& name, NameKind kind) {
    // Empty names are skipped, as are names not starting with a letter, such as a number in a
    // dimension.
    if (name.isEmpty() || !(name[0].isLetter())) return;
    // Only the first spelling of a normalised name is kept, with the kind from that first
    // declaration.
    if (!seen.contains(QByteArray::fromStdString(normalisedWord(name))))
      names.append(CompletionWord{name, kind});
    seen.insert(QByteArray::fromStdString(normalisedWord(name)));
  };
  Section section = Section::None;
  for (const QString& raw : lines) {
    const QString line = withoutComment(raw).trimmed();
    const QString first = leadingName(line);
    const Text key = normalisedWord(first);
    const QString rest = line.mid(first.size());
    // Headers are recognised by their first word only, whatever follows it.
    if (key == CP("ΣΤΑΘΕΡΕΣ")) {
      section = Section::Constants;
    } else if (key == CP("ΜΕΤΑΒΛΗΤΕΣ")) {
      section = Section::Variables;
    } else if (key == CP("ΔΙΑΔΙΚΑΣΙΑ") || key == CP("ΣΥΝΑΡΤΗΣΗ")) {
      // The name after the keyword is the subprogram's. Names in its parentheses are not read, and
      // any following declaration block is found by its own header.
      add(leadingName(rest), key == CP("ΔΙΑΔΙΚΑΣΙΑ") ? NameKind::Procedure : NameKind::Function);
      section = Section::None;
    } else if (key == CP("ΑΡΧΗ") || key == CP("ΠΡΟΓΡΑΜΜΑ")) {
      // These lines end any open block, so later lines with "=" or ":" are not taken as
      // declarations.
      section = Section::None;
    } else if (section == Section::Constants && line.contains(QLatin1Char('='))) {
      // In a constants block, a line with "=" declares the name before it.
      add(first, NameKind::Constant);
    } else if (section == Section::Variables && line.contains(QLatin1Char(':'))) {
      // In a variables block, the names follow the first colon. For example, "ΑΚΕΡΑΙΕΣ: α, β[10]"
      // adds α and β as variables.
      for (const QString& name : listedNames(line.mid(line.indexOf(QLatin1Char(':')) + 1)))
        add(name, NameKind::Variable);
    }
  }
  return names;
}

}  // namespace kyps::ide
