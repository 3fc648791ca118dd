#pragma once
// The edge between the editors, which hold Unicode text, and the engine, which
// holds Windows-1253 lines.
#include <QString>
#include <vector>

#include "core/session.h"

namespace kyps::ide {

// An engine text as a widget shows it.
QString FromEngine(std::string_view text);

// Text typed, pasted, dropped or loaded into an editor, as the editor keeps it:
// tabs become two blanks, the arrow ← becomes "<--" and Greek letters with
// oxia their tonos forms. Characters the code page cannot hold stay as they are
// (shown, marked, and refused on save): "α\t← ☺" -> "α  <-- ☺".
QString NormaliseInput(const QString& text);

// A widget's text as an engine text, and the characters that could not be
// converted (left out of the text).
DecodeResult ToEngine(const QString& text);

// The editor text as engine lines, and the characters that could not be
// converted (left out of the lines; 1-based line and column in characters).
struct EngineLines {
  Lines lines;
  std::vector<Unrepresentable> problems;
};
EngineLines ToEngineLines(const QString& editorText);

// A character's code point as Unicode writes it: "U+263A".
QString CodePointName(char32_t cp);

// A typed character the code page cannot hold, refused in a balloon: its
// title and its explanation («Ο χαρακτήρας με κωδικό U+263A δεν υπάρχει …»).
QString UnrepresentableTitle();
QString UnrepresentableText(char32_t cp);

// A Greek explanation of one unrepresentable character:
// «Γραμμή 3, στήλη 7: ο χαρακτήρας «☺» (U+263A) δεν υπάρχει …».
QString DescribeUnrepresentable(const Unrepresentable& u);

// Blank after removing every character up to the blank from both ends.
bool IsBlank(const QString& text);

}  // namespace kyps::ide
