/*
 * Supplies the help window's pages and their look. kPages maps each HelpPage, by its number, to a
 * caption and a path in the built-in resources; HelpStyleSheet builds the default CSS in a light
 * and a dark set of colours, and PageForPaper rewrites the colours fixed in a page's own markup
 * when the paper is dark.
 */
#include "ide/help/help_pages.h"

#include <QRegularExpression>
#include <array>

#include "resources.h"

namespace kyps::ide {
namespace {

struct PageFile {
  const char* caption;
  const char* path;
};
// The order must follow the HelpPage enum, General, Features, Syntax, since the enum's value is
// the index.
constexpr std::array<PageFile, kHelpPageCount> kPages = {{
    {"Γενικά", "help-pages/general.html"},
    {"Νέα χαρακτηριστικά", "help-pages/features.html"},
    {"Συντακτικό", "help-pages/syntax.html"},
}};

// The colours that the help topics and the message pages fix, and what they
// become on dark paper: the same hues, light enough to read.
struct Repaint {
  const char* light;
  const char* dark;
};
// Each entry's light value must match a whole quoted colour attribute, so "#0000ff" never matches
// inside "#000080".
constexpr std::array<Repaint, 4> kDarkColours = {{
    {"#000080", "#9ec5ff"},  // keywords, navy
    {"#0000ff", "#8ab4ff"},  // labels, blue
    {"#008080", "#6fd6d6"},  // comments, teal
    {"#000000", "#e8e8e8"},  // plain text, black
}};

}  // namespace

QString HelpPageCaption(HelpPage page)
{
  return QString::fromUtf8(kPages[static_cast<size_t>(page)].caption);
}

QString HelpPageHtml(HelpPage page)
{
  const std::string_view bytes = resources::find(kPages[static_cast<size_t>(page)].path);
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString HelpStyleSheet(bool dark)
{
  const QString keyword = dark ? QStringLiteral("#9ec5ff") : QStringLiteral("#000080");
  const QString heading = dark ? QStringLiteral("#ffd27a") : QStringLiteral("#1b3766");
  const QString label = dark ? QStringLiteral("#8ab4ff") : QStringLiteral("#0000ff");
  const QString rule = dark ? QStringLiteral("#5a6068") : QStringLiteral("#b8c4d6");
  const QString example = dark ? QStringLiteral("#34383e") : QStringLiteral("#f4f6fa");
  // %2, the heading colour, serves both h1 and h2; the five arguments fill %1 to %5 in the order
  // given.
  return QStringLiteral(
             "body { font-family: Verdana, 'DejaVu Sans', sans-serif; }"
             "h1 { color: %2; font-size: x-large; }"
             "h2 { color: %2; font-size: large; margin-top: 14px; }"
             "p.lead { font-size: large; }"
             "p.note { font-style: italic; }"
             ".kw { font-family: 'Courier New', 'DejaVu Sans Mono', monospace; font-weight: bold; color: %1; "
             "}"
             ".code { font-family: 'Courier New', 'DejaVu Sans Mono', monospace; }"
             "pre { font-family: 'Courier New', 'DejaVu Sans Mono', monospace; margin: 0px; }"
             "pre.example { background-color: %5; }"
             "table.syntax { margin-top: 14px; border-top: 1px solid %4; }"
             "table.syntax th { color: %3; font-family: Arial, 'DejaVu Sans', sans-serif; font-style: italic;"
             " font-weight: normal; text-align: left; vertical-align: top; white-space: nowrap; }"
             "table.syntax td { vertical-align: top; }"
             "td.element { font-weight: bold; }")
      .arg(keyword, heading, label, rule, example);
}

// Only colour attributes written as color="…" are changed, case-insensitively, so color="#000080"
// becomes color="#9ec5ff"; colours set in style attributes or CSS stay as they are.
QString PageForPaper(const QString& html, bool dark)
{
  if (!dark) return html;
  QString page = html;
  for (const Repaint& r : kDarkColours) {
    const QRegularExpression colour(QStringLiteral("color=\"%1\"").arg(QLatin1String(r.light)),
                                    QRegularExpression::CaseInsensitiveOption);
    page.replace(colour, QStringLiteral("color=\"%1\"").arg(QLatin1String(r.dark)));
  }
  return page;
}

}  // namespace kyps::ide
