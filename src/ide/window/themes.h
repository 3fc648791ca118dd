#pragma once
// The seven looks of the window, cycled by "Εμφάνιση" in this order.
#include <QColor>
#include <QString>

namespace kyps::ide {

enum class Theme {
  Office2003Blue,
  Office2003Silver,
  Office2003Olive,
  Office2003Classic,
  Office2007Luna,
  Office2007Obsidian,  // the dark one
  Whidbey,             // after the 2005 Visual Studio
};
constexpr int kThemeCount = 7;

Theme NextTheme(Theme theme);
QString ThemeName(Theme theme);  // "tsOffice2003Blue", as the appearance window names them

struct ThemeColors {
  QColor window, windowText, base, alternateBase, text, button, highlight, highlightedText;
  QColor barTop, barBottom, barBorder;        // menu bar, tool bars, tabs
  QColor hoverTop, hoverBottom, hoverBorder;  // a tool button under the mouse
  QColor headerStart, headerEnd;              // the grids' header gradient
  QColor gutter, gutterText;                  // the editors' line numbers
  bool dark = false;
};
const ThemeColors& ColorsOf(Theme theme);

// The colours a theme gives the splitters, the editor's current line and the
// progress panel, and whether the options menu shows its icons.
struct ThemeEffects {
  QColor splitter, currentLine, progress;
  bool optionIcons = true;
};
ThemeEffects EffectsOf(Theme theme);

// The whole window's style sheet for a theme.
QString StyleSheetOf(Theme theme);

}  // namespace kyps::ide
