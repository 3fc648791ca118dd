/*
 * Holds one colour set per Theme in kColors and turns it into widget colours, a few effect colours
 * and a style sheet. light fills the common fields from seven colours, and the dark entry calls it
 * and then overrides the rest. Both kColors and the names in ThemeName are indexed by the enum's
 * integer value, so their order must match the enum. EffectsOf picks flat colours for the plain
 * looks, and StyleSheetOf combines colours and effects into one sheet.
 */
#include "ide/window/themes.h"

namespace kyps::ide {
namespace {

// The system's button face, which some looks use for lines and splitters.
const QColor kButtonFace(0xEC, 0xE9, 0xD8);

// Text is black on a white base and highlighted text is white. The hover colours are shared by
// every light look. Alternate rows and the gutter are slightly lighter than the window colour and
// the header start.
ThemeColors light(QColor window, QColor barTop, QColor barBottom, QColor barBorder, QColor headerStart,
                  QColor headerEnd, QColor highlight)
{
  ThemeColors c;
  c.window = window;
  c.windowText = Qt::black;
  c.base = Qt::white;
  c.alternateBase = window.lighter(108);
  c.text = Qt::black;
  c.button = window;
  c.highlight = highlight;
  c.highlightedText = Qt::white;
  c.barTop = barTop;
  c.barBottom = barBottom;
  c.barBorder = barBorder;
  c.hoverTop = QColor(0xFF, 0xF4, 0xCC);
  c.hoverBottom = QColor(0xFF, 0xD0, 0x8A);
  c.hoverBorder = QColor(0x00, 0x00, 0x80);
  c.headerStart = headerStart;
  c.headerEnd = headerEnd;
  c.gutter = headerStart.lighter(106);
  c.gutterText = QColor(0x40, 0x40, 0x40);
  return c;
}

// Seven entries, one per theme value. The sixth is built by a lambda because it alone is dark.
const ThemeColors kColors[kThemeCount] = {
    light({0xD6, 0xE5, 0xF9}, {0xE3, 0xEF, 0xFF}, {0x9D, 0xBF, 0xF0}, {0x3B, 0x61, 0x9C}, {0xC4, 0xDA, 0xFA},
          {0x7E, 0xA6, 0xE0}, {0x31, 0x6A, 0xC5}),
    light({0xE5, 0xE5, 0xEE}, {0xF7, 0xF7, 0xFA}, {0xC5, 0xC5, 0xD6}, {0x7C, 0x7C, 0x94}, {0xE4, 0xE4, 0xEC},
          {0xB1, 0xB1, 0xC6}, {0x60, 0x60, 0x88}),
    light({0xEE, 0xF0, 0xDA}, {0xF5, 0xF7, 0xE5}, {0xC2, 0xCF, 0x98}, {0x60, 0x77, 0x3A}, {0xE3, 0xEB, 0xC8},
          {0xAF, 0xC1, 0x82}, {0x6A, 0x7F, 0x3A}),
    light({0xD4, 0xD0, 0xC8}, {0xE4, 0xE1, 0xDA}, {0xD4, 0xD0, 0xC8}, {0x80, 0x80, 0x80}, {0xE4, 0xE1, 0xDA},
          {0xC0, 0xBC, 0xB2}, {0x0A, 0x24, 0x6A}),
    light({0xD5, 0xE4, 0xF2}, {0xE4, 0xEF, 0xFB}, {0xBF, 0xDB, 0xFF}, {0x8D, 0xB2, 0xE3}, {0xE4, 0xEF, 0xFB},
          {0xA9, 0xC9, 0xEE}, {0x33, 0x99, 0xFF}),
    [] {
      ThemeColors c = light({0x3B, 0x3F, 0x46}, {0x5C, 0x63, 0x6D}, {0x30, 0x34, 0x3A}, {0x1C, 0x1F, 0x23},
                            {0x55, 0x5B, 0x64}, {0x3A, 0x3F, 0x47}, {0xE8, 0x9B, 0x3C});
      c.windowText = QColor(0xF0, 0xF0, 0xF0);
      c.base = QColor(0x2A, 0x2D, 0x32);
      c.alternateBase = QColor(0x33, 0x37, 0x3D);
      c.text = QColor(0xF0, 0xF0, 0xF0);
      c.button = QColor(0x4A, 0x4F, 0x57);
      c.highlightedText = Qt::black;
      c.hoverTop = QColor(0xFF, 0xE0, 0x9A);
      c.hoverBottom = QColor(0xF2, 0xA5, 0x3F);
      c.hoverBorder = QColor(0xC0, 0x7A, 0x20);
      c.gutter = QColor(0xE6, 0xE8, 0xEB);
      c.gutterText = QColor(0x40, 0x44, 0x4A);
      // dark switches the disabled text colour in StyleSheetOf.
      c.dark = true;
      return c;
    }(),
    light({0xEE, 0xED, 0xE5}, {0xFB, 0xFA, 0xF6}, {0xDE, 0xDC, 0xCF}, {0x9E, 0x9A, 0x8A}, {0xF3, 0xF2, 0xEC},
          {0xD6, 0xD3, 0xC4}, {0x31, 0x6A, 0xC5}),
};

QString gradient(const QColor& top, const QColor& bottom)
{
  // A vertical gradient from top to bottom, with the colours written as #rrggbb.
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
      .arg(top.name(), bottom.name());
}

}  // namespace

Theme NextTheme(Theme theme)
{
  // Wraps around: the last theme is followed by the first.
  return static_cast<Theme>((static_cast<int>(theme) + 1) % kThemeCount);
}

QString ThemeName(Theme theme)
{
  static const char* const kNames[kThemeCount] = {
      "tsOffice2003Blue", "tsOffice2003Silver",   "tsOffice2003Olive", "tsOffice2003Classic",
      "tsOffice2007Luna", "tsOffice2007Obsidian", "tsWhidbey"};
  // Returns the name at the theme's index.
  return QString::fromLatin1(kNames[static_cast<int>(theme)]);
}

const ThemeColors& ColorsOf(Theme theme)
{
  return kColors[static_cast<int>(theme)];
}

ThemeEffects EffectsOf(Theme theme)
{
  const ThemeColors& c = ColorsOf(theme);
  // Classic and Whidbey are plain: their splitters and current line use the button face, the
  // progress bar is gray and the option icons are off. The two 2007 looks use the button face only
  // for the current line.
  const bool plain = theme == Theme::Office2003Classic || theme == Theme::Whidbey;
  const bool office2007 = theme == Theme::Office2007Luna || theme == Theme::Office2007Obsidian;
  ThemeEffects e;
  e.splitter = plain ? kButtonFace : c.headerStart;
  e.currentLine = plain || office2007 ? kButtonFace : c.headerStart;
  e.progress = plain ? QColor(Qt::gray) : c.headerEnd;
  e.optionIcons = !plain;
  return e;
}

QString StyleSheetOf(Theme theme)
{
  const ThemeColors& c = ColorsOf(theme);
  const ThemeEffects e = EffectsOf(theme);
  const QString bar = gradient(c.barTop, c.barBottom);
  const QString hover = gradient(c.hoverTop, c.hoverBottom);
  // Pressed buttons reverse the hover gradient.
  const QString pressed = gradient(c.hoverBottom, c.hoverTop);
  const QString header = gradient(c.headerStart, c.headerEnd);
  // The first arg call fills placeholders %1 to %9. The second fills %10 to %12 with the disabled
  // text colour and the selected tab's base and text colours. The atWork rules pair with the
  // property that StatusPanels sets on its progress bar.
  return QStringLiteral(
             "QMenuBar { background: %1; border-bottom: 1px solid %2; color: %9; }"
             "QMenuBar::item { background: transparent; padding: 3px 8px; }"
             "QMenuBar::item:selected { background: %3; border: 1px solid %4; color: black; }"
             "QToolBar { background: %1; border: 1px solid %2; border-radius: 3px; padding: 1px; spacing: "
             "1px; }"
             "QToolBar QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px; color: "
             "%9; }"
             "QToolBar QToolButton:hover { background: %3; border-color: %4; color: black; }"
             "QToolBar QToolButton:pressed, QToolBar QToolButton:checked { background: %5; border-color: %4; "
             "}"
             "QToolBar QToolButton:disabled { color: %10; }"
             "QStatusBar { background: %1; border-top: 1px solid %2; color: %9; }"
             "QStatusBar QLabel { color: %9; }"
             "QStatusBar::item { border: none; }"
             "QSplitter::handle { background: %6; }"
             "QHeaderView::section { background: %7; color: black; border: 0px; border-right: 1px solid %2;"
             " border-bottom: 1px solid %2; padding: 2px 4px; }"
             "QTabWidget::pane { border: 1px solid %2; }"
             "QTabBar::tab { background: %1; color: %9; border: 1px solid %2; padding: 3px 10px; }"
             "QTabBar::tab:selected { background: %11; color: %12; }"
             "QTabBar::tab:disabled { color: %10; }"
             "QProgressBar[atWork=\"true\"] { background: white; border: 1px solid %8; }"
             "QProgressBar[atWork=\"false\"] { background: transparent; border: none; }"
             "QProgressBar::chunk { background: %8; }")
      .arg(bar, c.barBorder.name(), hover, c.hoverBorder.name(), pressed, e.splitter.name(), header,
           e.progress.name(), c.windowText.name())
      .arg(c.dark ? QStringLiteral("#8a8f96") : QStringLiteral("#8c8c8c"), c.base.name(), c.text.name());
}

}  // namespace kyps::ide
