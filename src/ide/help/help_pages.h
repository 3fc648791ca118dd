#pragma once
// The three pages of the help window and the look every page takes there:
// the window's own colours, light or dark.
#include <QString>

namespace kyps::ide {

enum class HelpPage { General, Features, Syntax };
constexpr int kHelpPageCount = 3;

QString HelpPageCaption(HelpPage page);  // "Γενικά", "Νέα χαρακτηριστικά", "Συντακτικό"
QString HelpPageHtml(HelpPage page);

// The style sheet of the help view's documents: keywords, code, tables.
QString HelpStyleSheet(bool dark);

// A page written for white paper, with its fixed colours lightened so that it
// reads on a dark one; unchanged when !dark.
QString PageForPaper(const QString& html, bool dark);

}  // namespace kyps::ide
