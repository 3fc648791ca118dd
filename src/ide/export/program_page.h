#pragma once
// The web page of the program editor's text, as the editor shows it: its
// colours, its font, and optionally its line numbers.
#include <QString>

namespace kyps::ide {

class CodeEditor;

QString ProgramPage(const CodeEditor& editor, bool numbered);

// The clipboard's two forms of a page: the HTML, which carries its encoding,
// and the page source as plain text.
void CopyPageToClipboard(const QString& page);

}  // namespace kyps::ide
