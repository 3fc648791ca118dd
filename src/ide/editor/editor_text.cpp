/*
 * Converts between editor text and the engine's Windows-1253 text through UTF-8. It normalises
 * input one code point at a time, so the editor holds code-page forms wherever the page has them.
 * It also builds the names and messages for characters the page cannot hold.
 */
#include "ide/editor/editor_text.h"

#include <QList>

namespace kyps::ide {
namespace {

QString fromCodePoint(char32_t cp)
{
  return QString::fromUcs4(&cp, 1);
}

// One character as the editor keeps it: itself when the code page holds it
// unchanged, its code-page equivalent ("<--", a tonos form) otherwise, and
// itself again when it has no equivalent.
QString normaliseChar(char32_t cp)
{
  // A tab becomes two spaces, matching the editor's tab width; ASCII passes unchanged.
  if (cp == U'\t') return QStringLiteral("  ");
  if (cp < 0x80) return fromCodePoint(cp);
  const DecodeResult decoded = ToEngine(fromCodePoint(cp));
  // A character the code page lacks stays as typed, so a later check finds and reports it.
  if (!decoded.problems.empty()) return fromCodePoint(cp);
  return FromEngine(decoded.text);
}

}  // namespace

QString FromEngine(std::string_view text)
{
  const std::string utf8 = toUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString NormaliseInput(const QString& text)
{
  QString out;
  out.reserve(text.size());
  // Working on UCS-4 treats a character outside the 16-bit range as one code point, not two
  // halves.
  for (char32_t cp : text.toUcs4()) out += normaliseChar(cp);
  return out;
}

DecodeResult ToEngine(const QString& text)
{
  const QByteArray utf8 = text.toUtf8();
  return fromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

EngineLines ToEngineLines(const QString& editorText)
{
  DecodeResult decoded = ToEngine(editorText);
  return {SplitLines(decoded.text), std::move(decoded.problems)};
}

QString CodePointName(char32_t cp)
{
  // Upper-case hex padded to four digits: 0xE9 gives "U+00E9", while 0x1F600 keeps its five
  // digits.
  return QStringLiteral("U+") + QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, u'0');
}

QString UnrepresentableTitle()
{
  return QStringLiteral("Μη-έγκυρος χαρακτήρας");
}

QString UnrepresentableText(char32_t cp)
{
  return QStringLiteral("Ο χαρακτήρας με κωδικό %1 δεν υπάρχει στην ελληνική κωδικοσελίδα Windows-1253.")
      .arg(CodePointName(cp));
}

QString DescribeUnrepresentable(const Unrepresentable& u)
{
  return QStringLiteral(
             "Γραμμή %1, στήλη %2: ο χαρακτήρας «%3» (%4) δεν υπάρχει στην ελληνική "
             "κωδικοσελίδα Windows-1253.")
      .arg(u.line)
      .arg(u.column)
      .arg(fromCodePoint(u.codePoint), CodePointName(u.codePoint));
}

bool IsBlank(const QString& text)
{
  // Blank means nothing above the space character, so empty text, spaces, tabs and line ends all
  // count as blank.
  for (QChar c : text)
    if (c.unicode() > 0x20) return false;
  return true;
}

}  // namespace kyps::ide
