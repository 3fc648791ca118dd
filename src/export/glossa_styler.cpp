/*
 * Splits one line of program text into classed runs, and supplies the keyword test, the look of
 * each class and the target of a web address. LineStyler walks the line from left to right. next()
 * classifies the token at the current position and returns where it ends, and add() appends a run
 * or extends the last one, so the runs cover the line in order. Keyword tests fold case and final
 * sigma through keyChar and look the folded word up in a set built once from kKeywords. Web
 * addresses are found in plain text and also inside comments and string constants.
 */
#include "export/glossa_styler.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/text/charclass.h"

namespace kyps {
namespace {

// The list holds lower-case forms: unaccented ones as capitals lower-case
// (with "σ" at the end), accented ones as typed in lower case (with "ς").
constexpr std::array<const char*, 90> kKeywords = {"div",
                                                   "mod",
                                                   "α_μ",
                                                   "α_τ",
                                                   "ακεραια",
                                                   "ακέραια",
                                                   "ακεραιεσ",
                                                   "ακέραιες",
                                                   "αλλιωσ",
                                                   "αλλιώς",
                                                   "αλλιωσ_αν",
                                                   "αλλιώς_αν",
                                                   "αν",
                                                   "απο",
                                                   "από",
                                                   "αρχη",
                                                   "αρχή",
                                                   "αρχη_επαναληψησ",
                                                   "αρχή_επανάληψης",
                                                   "βημα",
                                                   "βήμα",
                                                   "για",
                                                   "γραψε",
                                                   "γράψε",
                                                   "γραψε_",
                                                   "γράψε_",
                                                   "διαβασε",
                                                   "διάβασε",
                                                   "διαδικασια",
                                                   "διαδικασία",
                                                   "ε",
                                                   "επαναλαβε",
                                                   "επανάλαβε",
                                                   "επιλεξε",
                                                   "επίλεξε",
                                                   "εφ",
                                                   "η",
                                                   "ή",
                                                   "ημ",
                                                   "και",
                                                   "καλεσε",
                                                   "κάλεσε",
                                                   "λογ",
                                                   "λογικεσ",
                                                   "λογικές",
                                                   "λογικη",
                                                   "λογική",
                                                   "με",
                                                   "μεταβλητεσ",
                                                   "μεταβλητές",
                                                   "μεχρι",
                                                   "μέχρι",
                                                   "μεχρισ_οτου",
                                                   "μέχρις_ότου",
                                                   "οσο",
                                                   "όσο",
                                                   "οχι",
                                                   "όχι",
                                                   "περιπτωση",
                                                   "περίπτωση",
                                                   "πραγματικεσ",
                                                   "πραγματικές",
                                                   "πραγματικη",
                                                   "πραγματική",
                                                   "προγραμμα",
                                                   "πρόγραμμα",
                                                   "σταθερεσ",
                                                   "σταθερές",
                                                   "συν",
                                                   "συναρτηση",
                                                   "συνάρτηση",
                                                   "τ_ρ",
                                                   "τελοσ_αν",
                                                   "τέλος_αν",
                                                   "τελοσ_διαδικασιασ",
                                                   "τέλος_διαδικασίας",
                                                   "τελοσ_επαναληψησ",
                                                   "τέλος_επανάληψης",
                                                   "τελοσ_επιλογων",
                                                   "τέλος_επιλογών",
                                                   "τελοσ_προγραμματοσ",
                                                   "τέλος_προγράμματος",
                                                   "τελοσ_συναρτησησ",
                                                   "τέλος_συνάρτησης",
                                                   "τοτε",
                                                   "τότε",
                                                   "χαρακτηρασ",
                                                   "χαρακτήρας",
                                                   "χαρακτηρεσ",
                                                   "χαρακτήρες"};

// keyChar folds the first sigma onto the second, so a word's key is the same whichever of the two
// sigmas ends it.
constexpr unsigned char kFinalSigma = 0xF2;
constexpr unsigned char kSigma = 0xF3;

// Lower case of the code page, with the final sigma read as "σ".
char keyChar(char c)
{
  // Working on the unsigned byte keeps code-page characters above 0x7F positive; as a plain char
  // they would be negative where char is signed, and the range tests would fail.
  const auto u = static_cast<unsigned char>(c);
  unsigned char lower = u;
  // ASCII capitals and the capitals from 0xC1 to 0xDB lie 0x20 below their lower case, with the
  // one byte skipped in that range left alone. Accented capitals have their lower forms elsewhere,
  // so the switch maps them one by one.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC1 && u <= 0xDB && u != 0xD2)) lower = u + 0x20;
  switch (u) {
    case 0xA2:
      lower = 0xDC;
      break;  // Ά
    case 0xB8:
      lower = 0xDD;
      break;  // Έ
    case 0xB9:
      lower = 0xDE;
      break;  // Ή
    case 0xBA:
      lower = 0xDF;
      break;  // Ί
    case 0xBC:
      lower = 0xFC;
      break;  // Ό
    case 0xBE:
      lower = 0xFD;
      break;  // Ύ
    case 0xBF:
      lower = 0xFE;
      break;  // Ώ
    default:
      break;
  }
  // Accents are kept and only the sigma is folded. "ΤΈΛΟΣ_ΑΝ" keys to "τέλοσ_αν", the same key as
  // the list entry "τέλος_αν", which is why the list holds accented and plain forms.
  if (lower == kFinalSigma) lower = kSigma;
  return static_cast<char>(lower);
}

Text keyOf(std::string_view word)
{
  Text key(word);
  std::transform(key.begin(), key.end(), key.begin(), keyChar);
  return key;
}

const std::unordered_set<Text>& keywordKeys()
{
  // List entries go through keyOf as well, so "αλλιώς" is stored with σ and meets the key of any
  // typed form.
  static const std::unordered_set<Text> keys = [] {
    std::unordered_set<Text> set;
    for (const char* k : kKeywords) set.insert(keyOf(fromUtf8Literal(k)));
    return set;
  }();
  return keys;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

bool isSymbol(char c)
{
  // Characters outside this list, such as ';' or '.', become Other.
  static constexpr std::string_view symbols = "()=<>+-/*[],:";
  return symbols.find(c) != std::string_view::npos;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
  // Only the text is folded, and only ASCII capitals, so the prefix must be given in lower case,
  // as every caller here does.
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    if (c != prefix[i]) return false;
  }
  return true;
}

// Length of the web address that starts at pos, 0 when none does.
int webAddressAt(std::string_view line, size_t pos)
{
  // When the character before pos is a word character no address starts here, so an address is
  // never found in the middle of a word.
  if (pos > 0 && isWordChar(line[pos - 1])) return 0;
  const std::string_view rest = line.substr(pos);
  size_t prefix = 0;
  for (std::string_view p : {"http://", "https://", "ftp://", "mailto:", "www."})
    if (startsWithNoCase(rest, p)) prefix = p.size();
  if (prefix == 0) return 0;
  size_t end = prefix;
  while (end < rest.size()) {
    const auto c = static_cast<unsigned char>(rest[end]);
    // c is unsigned, so bytes above 0x7F stay in the address; it stops only at a control
    // character, a space, a quote or an angle bracket.
    if (c <= ' ' || c == '\'' || c == '"' || c == '<' || c == '>') break;
    ++end;
  }
  // Punctuation that closes a sentence is not part of the address.
  while (end > prefix && std::string_view(".,;:!?)").find(rest[end - 1]) != std::string_view::npos) --end;
  return end > prefix ? static_cast<int>(end) : 0;
}

class LineStyler {
 public:
  explicit LineStyler(std::string_view line) : m_line(line) {}

  std::vector<TokenRun> runs()
  {
    size_t i = 0;
    while (i < m_line.size()) i = next(i);
    // The runs are moved out, so each styler yields them once; StyleLine makes a fresh one for
    // every line.
    return std::move(m_runs);
  }

 private:
  size_t next(size_t i)
  {
    const char c = m_line[i];
    // Checked first, so from '!' to the end of the line everything is comment, quotes included.
    if (c == '!') return stretchWithAddresses(i, m_line.size(), TokenClass::Comment);
    if (c == '\'') {
      // The closing quote belongs to the string. An unclosed string runs to the end of the line.
      const size_t close = m_line.find('\'', i + 1);
      const size_t end = close == std::string_view::npos ? m_line.size() : close + 1;
      return stretchWithAddresses(i, end, TokenClass::String);
    }
    if (const int web = webAddressAt(m_line, i)) return add(i, i + web, TokenClass::WebAddress);
    if (isDigit(c)) return number(i);
    if (isWordChar(c)) {
      size_t end = i;
      while (end < m_line.size() && isWordChar(m_line[end])) ++end;
      const bool keyword = IsStyledKeyword(m_line.substr(i, end - i));
      return add(i, end, keyword ? TokenClass::Keyword : TokenClass::Other);
    }
    // Every other single character is a Symbol if listed, else Other; add merges neighbouring
    // characters of one class.
    return add(i, i + 1, isSymbol(c) ? TokenClass::Symbol : TokenClass::Other);
  }

  // Digits, a fraction and an exponent; digits running into letters make a name.
  size_t number(size_t i)
  {
    size_t end = digits(i);
    // The fraction is taken only when a digit follows the dot: "12.5" is one number, while "12."
    // leaves the dot for the next token.
    if (end + 1 < m_line.size() && m_line[end] == '.' && isDigit(m_line[end + 1])) end = digits(end + 1);
    if (end < m_line.size() && (m_line[end] == 'E' || m_line[end] == 'e')) {
      size_t exp = end + 1;
      if (exp < m_line.size() && (m_line[exp] == '+' || m_line[exp] == '-')) ++exp;
      // The exponent is taken only with at least one digit, so for "12.5E-3" end moves 2, 4, 7 and
      // the Number has length 7; without a digit, end stays before the E.
      if (exp < m_line.size() && isDigit(m_line[exp])) end = digits(exp);
    }
    // When a word character follows, the digits and the rest of that word form one Other run.
    if (end < m_line.size() && isWordChar(m_line[end])) {
      while (end < m_line.size() && isWordChar(m_line[end])) ++end;
      return add(i, end, TokenClass::Other);
    }
    return add(i, end, TokenClass::Number);
  }

  size_t digits(size_t i) const
  {
    while (i < m_line.size() && isDigit(m_line[i])) ++i;
    return i;
  }

  // A comment or string constant, with the web addresses written in it.
  size_t stretchWithAddresses(size_t from, size_t to, TokenClass token)
  {
    size_t i = from;
    while (i < to) {
      // The line is cut at to, so an address in a string stops at the closing quote. i > from
      // keeps the opening character in the token's class.
      const int web = webAddressAt(m_line.substr(0, to), i);
      if (web > 0 && i > from) {
        add(i, i + web, TokenClass::WebAddress);
        i += web;
      } else {
        // Characters are added one at a time, but add merges them into one run as long as the
        // class stays the same.
        add(i, i + 1, token);
        ++i;
      }
    }
    return to;
  }

  size_t add(size_t from, size_t to, TokenClass token)
  {
    // Each add starts where the previous one ended, so extending the last run's length is enough.
    // "((" becomes one Symbol run, start 0 and length 2, and neighbours never share a class.
    if (!m_runs.empty() && m_runs.back().token == token)
      m_runs.back().length += static_cast<int>(to - from);
    else
      m_runs.push_back({static_cast<int>(from), static_cast<int>(to - from), token});
    return to;
  }

  std::string_view m_line;
  std::vector<TokenRun> m_runs;
};

}  // namespace

std::vector<TokenRun> StyleLine(std::string_view line)
{
  return LineStyler(line).runs();
}

bool IsStyledKeyword(std::string_view word)
{
  return keywordKeys().contains(keyOf(word));
}

Look LookOf(TokenClass token)
{
  switch (token) {
    case TokenClass::Comment:
      // Only these three classes have their own look. String, Symbol, Number and Other all get the
      // default Look, black on white.
      return {.color = 0x008080, .bold = true};
    case TokenClass::Keyword:
      return {.color = 0x000080, .bold = true};
    case TokenClass::WebAddress:
      return {.color = 0x0000FF, .underline = true};
    default:
      return {};
  }
}

Text WebAddressTarget(std::string_view address)
{
  if (startsWithNoCase(address, "www.")) return "http://" + Text(address);
  return Text(address);
}

}  // namespace kyps
