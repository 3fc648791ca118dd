/*
 * Looks at one editor line after the parser has failed on it, to name a likely cause.
 * DetailedErrorCheck strips the comment, then gathers findings in a fixed order: stray symbols, an
 * odd number of apostrophes, unbalanced parentheses, then unbalanced brackets. It passes each
 * finding to CreateError with the line number made 1-based. The two other entry points work on
 * text alone: OperatorSlipHint scans for comparison operators borrowed from other languages, and
 * ParserErrorPos reads the position number that follows "# " in a parser message.
 */
#include "detailed_error_check.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/text/scanning.h"
#include "markup.h"
#include "reporter.h"

namespace kyps {
namespace {

// Position (1-based) of the first occurrence of c outside string constants, 0 if none.
int firstOutsideQuotes(std::string_view line, char c)
{
  // inQuotes takes a 1-based position, hence i + 1 both in the test and in the result; a matching
  // character inside a string constant is passed over.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == c && !inQuotes(line, static_cast<int>(i) + 1)) return static_cast<int>(i) + 1;
  return 0;
}

int countOutsideQuotes(std::string_view line, char c)
{
  // Counts the same characters that firstOutsideQuotes would find; balanceFinding relies on this
  // to ignore parentheses and brackets written inside string constants.
  int n = 0;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == c && !inQuotes(line, static_cast<int>(i) + 1)) ++n;
  return n;
}

Text withoutComment(Text line)
{
  // The 1-based position becomes the erase index bang - 1, so everything from the '!' to the end
  // goes. A '!' inside a string constant is kept, and a line without one is returned unchanged.
  const int bang = firstOutsideQuotes(line, '!');
  if (bang > 0) line.erase(bang - 1);
  return line;
}

const Text& apostropheHint()
{
  return CP("Για να εισαγάγετε το σύμβολο της αποστρόφου πρέπει να πατήσετε (χωρίς Shift) το "
            "πλήκτρο που βρίσκεται αριστερά του πλήκτρου Enter.");
}

// col is 1-based and len counts characters; both stay 0 when no single character is to blame, as
// in the balance findings.
struct Finding {
  int col = 0, len = 0;
  Text msg, detail, hint;
};

// A character written where the apostrophe or an ordinary blank was meant.
std::vector<Finding> symbolFindings(std::string_view line)
{
  // Built once and shared by the symbol lookups that ask whether an apostrophe was meant.
  const Text askApostrophe = TextFont() + CP("<br>Μήπως θέλατε να γράψετε το σύμβολο της αποστρόφου ") +
                             CodeFont() + "(" + "'" + ")" + TextFont() + " ;";
  auto symbol = [&](char c, const Text& name, const Text& shown) -> std::optional<Finding> {
    // Only the first occurrence of each character is reported, so there is one finding per kind.
    // The order of the add calls below is the order in which the findings are reported.
    const int at = firstOutsideQuotes(line, c);
    if (at == 0) return {};
    return Finding{at, 1, CP("Μη-έγκυρο σύμβολο."),
                   CP("Εντοπίστηκε ") + name + CodeFont() + " (" + shown + ")" + askApostrophe,
                   apostropheHint()};
  };
  std::vector<Finding> found;
  auto add = [&](std::optional<Finding> f) {
    if (f) found.push_back(std::move(*f));
  };
  add(symbol('"', CP("το σύμβολο των διπλών εισαγωγικών"), "\""));
  add(symbol('\x91', CP("το σύμβολο της τυπογραφικής αποστρόφου"), CP("‘")));
  add(symbol('\x92', CP("το σύμβολο της τυπογραφικής αποστρόφου"), CP("’")));
  // The no-break space gets its own texts because the apostrophe question does not fit it; its
  // hint says where such a character usually comes from.
  if (const int at = firstOutsideQuotes(line, '\xA0'); at > 0) {
    found.push_back({at, 1, CP("Μη-έγκυρο σύμβολο."),
                     CP("Εντοπίστηκε ένας χαρακτήρας «αδιάσπαστου κενού» (no-break space), που "
                        "μοιάζει με το κενό αλλά δεν είναι.<br>Σβήστε τον και γράψτε στη θέση του "
                        "ένα κανονικό κενό."),
                     CP("Ο χαρακτήρας αυτός μπαίνει συνήθως όταν το κείμενο αντιγράφεται από "
                        "επεξεργαστή κειμένου ή από ιστοσελίδα.")});
  }
  add(symbol('\xB4', CP("το σύμβολο του τόνου"), CP("΄")));
  return found;
}

std::optional<Finding> apostropheFinding(std::string_view line)
{
  // Every apostrophe is counted, quoted or not, since apostrophes are what open and close string
  // constants; an odd count means one is left open. For 'α' 'β the count is 3, so the finding
  // points at the third and last one.
  int count = 0, last = 0;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '\'') ++count, last = static_cast<int>(i) + 1;
  if (count % 2 == 0) return {};
  return Finding{last, 1, CP("Η απόστροφος δεν κλείνει σωστά."), {},
                 CP("Κάθε αλφαριθμητική σταθερά πρέπει να ξεκινά και να τελειώνει με το σύμβολο "
                    "της αποστρόφου.")};
}

std::optional<Finding> balanceFinding(std::string_view line, char open, char close, const Text& msg,
                                      const Text& what, const Text& hint)
{
  // Only counts are compared, not order, so ")(" passes here. For "(α + (β)" opened is 2 and
  // closed is 1, and the detail lists both counts.
  const int opened = countOutsideQuotes(line, open), closed = countOutsideQuotes(line, close);
  if (opened == closed) return {};
  return Finding{0, 0, msg,
                 what + CP(" που ανοίγουν: ") + std::to_string(opened) + "<br>" + what +
                     CP(" που κλείνουν: ") + std::to_string(closed),
                 hint};
}

}  // namespace

int DetailedErrorCheck(Session& s, int lineIndex)
{
  // An index outside the code reports nothing and returns 0.
  if (lineIndex < 0 || lineIndex >= static_cast<int>(s.code.size())) return 0;
  // The comment is removed first, so symbols written inside it are never reported.
  const Text line = withoutComment(s.code[lineIndex]);
  std::vector<Finding> findings = symbolFindings(line);
  if (auto f = apostropheFinding(line)) findings.push_back(std::move(*f));
  if (auto f = balanceFinding(line, '(', ')', CP("Σφάλμα στις παρενθέσεις."), CP("Παρενθέσεις"),
                              CP("Το πλήθος των παρενθέσεων που ανοίγουν \"(\" πρέπει να είναι ίσο "
                                 "με το πλήθος των παρενθέσεων που κλείνουν \")\".")))
    findings.push_back(std::move(*f));
  if (auto f = balanceFinding(line, '[', ']', CP("Σφάλμα στις αγκύλες."), CP("Αγκύλες"),
                              CP("Το πλήθος των αγκυλών που ανοίγουν \"[\" πρέπει να είναι ίσο με "
                                 "το πλήθος των αγκυλών που κλείνουν \"]\".")))
    findings.push_back(std::move(*f));
  // Outside watch evaluation, CreateError throws ErrorAbort at the first finding, so only that
  // finding is shown and the return is never reached. During watch evaluation each call returns
  // and overwrites the recorded texts, so the last finding's texts are the ones that remain.
  for (const Finding& f : findings) CreateError(s, lineIndex + 1, f.col, f.len, f.msg, f.detail, f.hint);
  return static_cast<int>(findings.size());
}

Text OperatorSlipHint(std::string_view text)
{
  struct Slip {
    const char* written;
    const char* meant;
  };
  // At each position the table is tried in this order, and the leftmost slip wins; "α => β" yields
  // the hint for ">=".
  static constexpr Slip kSlips[] = {{"!=", "<>"}, {"=>", ">="}, {"=<", "<="}, {"==", "="}};
  bool quoted = false;
  // The flag flips on every apostrophe and the enclosed characters are skipped, so "!=" inside a
  // string constant gives no hint. The loop stops one short of the end because every slip is two
  // characters.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\'') quoted = !quoted;
    if (quoted) continue;
    for (const Slip& slip : kSlips) {
      if (text.substr(i, 2) != slip.written) continue;
      Text hint = CP("Εντοπίστηκε ") + CodeName(slip.written) + CP(". Μήπως θέλατε να γράψετε ") +
                  CodeName(slip.meant) + " ;";
      // Only "!=" gets the extra warning, since its '!' starts a comment and the rest of the line
      // is not read.
      if (slip.written[0] == '!')
        hint += CP(" Το σύμβολο \"!\" ξεκινά σχόλιο: ό,τι ακολουθεί στη γραμμή δεν διαβάζεται.");
      return hint;
    }
  }
  return {};
}

int ParserErrorPos(std::string_view parserMessage, std::string_view input)
{
  const size_t hash = parserMessage.find('#');
  // The digits are taken from two characters past '#', skipping the blank after it. No '#', or a
  // message that ends right after it, gives -1.
  if (hash == std::string_view::npos || hash + 2 > parserMessage.size()) return -1;
  const std::string_view digits = parserMessage.substr(hash + 2);
  int n = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Anything after the number, or no number at all, gives -1. For "x # 12" and an input of 15
  // characters the result is 12; with an input of 10 it is -1. A position equal to the input size
  // is still accepted.
  if (ec != std::errc{} || ptr != digits.data() + digits.size()) return -1;
  return n > static_cast<int>(input.size()) ? -1 : n;
}

}  // namespace kyps
