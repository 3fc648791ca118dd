/*
 * Colours ΓΛΩΣΣΑ text in a QScintilla editor and sets each line's fold level. styleText walks the
 * requested lines in order. For each line, styleLine turns the UTF-8 bytes into an engine line
 * that records each character's byte length, lets the engine's StyleLine split it into token runs,
 * and converts their character counts back to bytes for setStyling. The line's first word then
 * updates a stack of open regions, and the state at each line's end is kept in m_lineStates for
 * the next restyle to resume from.
 */
#include "ide/editor/glossa_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QHash>

#include "core/text/charclass.h"
#include "export/glossa_styler.h"

namespace kyps::ide {
namespace {

// Foldable regions; the three units open at the ΑΡΧΗ after their heading.
enum Region : std::uint8_t { kNone, kIf, kSelect, kFor, kWhile, kRepeat, kProgram, kProcedure, kFunction };

// A keyword's fold roles; kNone marks a role it does not play.
struct FoldKey {
  const char* word;
  Region opens;
  Region closes;
  Region closesToo;  // ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ ends either loop
  Region heading;
};

const FoldKey kFoldKeys[] = {
    {"ΑΝ", kIf, kNone, kNone, kNone},
    {"ΕΠΙΛΕΞΕ", kSelect, kNone, kNone, kNone},
    {"ΓΙΑ", kFor, kNone, kNone, kNone},
    {"ΟΣΟ", kWhile, kNone, kNone, kNone},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", kRepeat, kNone, kNone, kNone},
    {"ΠΡΟΓΡΑΜΜΑ", kNone, kNone, kNone, kProgram},
    {"ΔΙΑΔΙΚΑΣΙΑ", kNone, kNone, kNone, kProcedure},
    {"ΣΥΝΑΡΤΗΣΗ", kNone, kNone, kNone, kFunction},
    {"ΤΕΛΟΣ_ΑΝ", kNone, kIf, kNone, kNone},
    {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", kNone, kSelect, kNone, kNone},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", kNone, kFor, kWhile, kNone},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ", kNone, kRepeat, kNone, kNone},
    {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", kNone, kProgram, kNone, kNone},
    {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", kNone, kProcedure, kNone, kNone},
    {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", kNone, kFunction, kNone, kNone},
};

const FoldKey* foldKeyOf(const Text& firstWord)
{
  // Built on the first call and keyed by the words as code-page bytes, so a line's Normalised
  // first word is looked up directly; any other word gives nullptr.
  static const QHash<QByteArray, const FoldKey*> keys = [] {
    QHash<QByteArray, const FoldKey*> map;
    for (const FoldKey& k : kFoldKeys) map.insert(QByteArray::fromStdString(fromUtf8Literal(k.word)), &k);
    return map;
  }();
  return keys.value(QByteArray::fromStdString(Normalised(firstWord)), nullptr);
}

bool isBeginWord(const Text& firstWord)
{
  return Normalised(firstWord) == CP("ΑΡΧΗ");
}

// The code page's byte for a character of the editor, "?" for one it cannot hold.
char engineChar(char32_t cp)
{
  // Built once from toUnicode of each byte 0x80–0xFF; characters below 0x80 keep their own byte.
  // Returning '?' instead of dropping a character keeps one engine character per code point, which
  // styleLine needs to match runs to bytes.
  static const QHash<char32_t, char> table = [] {
    QHash<char32_t, char> map;
    for (int b = 0x80; b < 0x100; ++b)
      map.insert(toUnicode(static_cast<unsigned char>(b)), static_cast<char>(b));
    return map;
  }();
  if (cp < 0x80) return static_cast<char>(cp);
  return table.value(cp, '?');
}

int utf8Length(unsigned char lead)
{
  // A Greek letter leads with 0xCE or 0xCF and counts 2; a byte that is not a valid lead counts 1.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// One line of the editor as engine text, with the UTF-8 length of each character.
struct EngineLine {
  Text text;
  std::vector<int> bytes;
};

EngineLine toEngineLine(const QByteArray& utf8)
{
  EngineLine line;
  const QString decoded = QString::fromUtf8(utf8);
  line.text.reserve(decoded.size());
  line.bytes.reserve(decoded.size());
  int at = 0;
  // Text and bytes get one entry per code point, so position i of a token run has bytes[i] bytes.
  for (char32_t cp : decoded.toUcs4()) {
    const int length = at < utf8.size() ? utf8Length(static_cast<unsigned char>(utf8[at])) : 1;
    line.text += engineChar(cp);
    line.bytes.push_back(length);
    at += length;
  }
  return line;
}

// The first word of a line, unless a comment or string opens it.
Text firstWordOf(const Text& line)
{
  // A line whose first non-blank character is not a word character gives an empty word, which
  // matches no key.
  size_t from = 0;
  while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
  size_t to = from;
  while (to < line.size() && isWordChar(line[to])) ++to;
  return line.substr(from, to - from);
}

}  // namespace

GlossaLexer::GlossaLexer(QObject* parent) : QsciLexerCustom(parent), m_family(QFont().family()) {}

int GlossaLexer::webAddressStyle()
{
  return static_cast<int>(TokenClass::WebAddress);
}

QString GlossaLexer::description(int style) const
{
  switch (static_cast<TokenClass>(style)) {
    case TokenClass::Other:
      return QStringLiteral("Default");
    case TokenClass::Comment:
      return QStringLiteral("Comment");
    case TokenClass::String:
      return QStringLiteral("String");
    case TokenClass::Keyword:
      return QStringLiteral("Keyword");
    case TokenClass::Symbol:
      return QStringLiteral("Symbol");
    case TokenClass::Number:
      return QStringLiteral("Number");
    case TokenClass::WebAddress:
      return QStringLiteral("Web address");
  }
  return {};
}

QColor GlossaLexer::defaultColor(int style) const
{
  if (style < 0 || style >= kTokenClassCount) return QsciLexerCustom::defaultColor(style);
  return QColor::fromRgb(LookOf(static_cast<TokenClass>(style)).color);
}

QColor GlossaLexer::defaultPaper(int style) const
{
  if (style < 0 || style >= kTokenClassCount) return QsciLexerCustom::defaultPaper(style);
  return QColor::fromRgb(LookOf(static_cast<TokenClass>(style)).background);
}

QFont GlossaLexer::defaultFont(int style) const
{
  QFont font(m_family, m_pointSize);
  if (style >= 0 && style < kTokenClassCount) {
    const Look look = LookOf(static_cast<TokenClass>(style));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
  }
  return font;
}

const char* GlossaLexer::wordCharacters() const
{
  return nullptr;  // the editor's own: letters of every script, digits, "_"
}

void GlossaLexer::setEditorFont(const QString& family, int pointSize)
{
  m_family = family;
  m_pointSize = pointSize;
  setDefaultFont(defaultFont(0));
  for (int style = 0; style < kTokenClassCount; ++style) setFont(defaultFont(style), style);
}

void GlossaLexer::styleText(int start, int end)
{
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  const int first = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
  const int last = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end - 1));
  if (static_cast<int>(m_lineStates.size()) < ed->lines()) m_lineStates.resize(ed->lines());
  FoldState state = first > 0 ? m_lineStates[first - 1] : FoldState{};
  // Each setStyling continues where the last one ended, so lines are styled in order from this
  // position without gaps.
  startStyling(static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, first)));
  for (int line = first; line <= last; ++line) {
    styleLine(line, state);
    m_lineStates[line] = state;
  }
}

void GlossaLexer::styleLine(int line, FoldState& state)
{
  QsciScintilla* ed = editor();
  const long from = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
  const long contentEnd = ed->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
  const long next = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line + 1);
  QByteArray utf8(static_cast<int>(contentEnd - from), '\0');
  if (!utf8.isEmpty()) ed->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, from, contentEnd, utf8.data());
  const EngineLine text = toEngineLine(utf8);

  // Summing UTF-8 lengths turns character runs into byte runs: a keyword of two Greek letters is 2
  // characters but 4 bytes.
  for (const TokenRun& run : StyleLine(text.text)) {
    int bytes = 0;
    for (int i = run.start; i < run.start + run.length; ++i) bytes += text.bytes[i];
    setStyling(bytes, static_cast<int>(run.token));
  }
  // End-of-line characters (1 for \n, 2 for \r\n) take the Other style; when the next line does
  // not start past the content end, nothing is added.
  const int lineEnd = static_cast<int>((next > contentEnd ? next : contentEnd) - contentEnd);
  if (lineEnd > 0) setStyling(lineEnd, static_cast<int>(TokenClass::Other));

  // Fold level: the depth at the start of the line; a header when it opens more than it closes.
  const size_t depthBefore = state.open.size();
  const Text word = firstWordOf(text.text);
  if (const FoldKey* key = foldKeyOf(word)) {
    if (key->opens != kNone) state.open.push_back(key->opens);
    if (key->heading != kNone) state.pendingUnit = key->heading;
    if (key->closes != kNone) {
      // The innermost matching region is removed together with everything inside it: with
      // [kProgram, kIf, kFor] open, ΤΕΛΟΣ_ΑΝ leaves [kProgram]. An unmatched closing word changes
      // nothing.
      for (size_t i = state.open.size(); i-- > 0;) {
        if (state.open[i] == key->closes || (key->closesToo != kNone && state.open[i] == key->closesToo)) {
          state.open.resize(i);
          break;
        }
      }
    }
  } else if (state.pendingUnit != kNone && isBeginWord(word)) {
    // The first ΑΡΧΗ after a heading opens the unit, so that ΑΡΧΗ line, not the heading, becomes
    // the fold header.
    state.open.push_back(state.pendingUnit);
    state.pendingUnit = kNone;
  }
  // Using the depth before the line keeps a closing line inside its region: ΑΝ at depth 0 gets
  // base with the header flag, its body gets base+1, and ΤΕΛΟΣ_ΑΝ also gets base+1.
  int level = QsciScintilla::SC_FOLDLEVELBASE + static_cast<int>(depthBefore);
  if (state.open.size() > depthBefore) level |= QsciScintilla::SC_FOLDLEVELHEADERFLAG;
  ed->SendScintilla(QsciScintilla::SCI_SETFOLDLEVEL, line, level);
}

}  // namespace kyps::ide
