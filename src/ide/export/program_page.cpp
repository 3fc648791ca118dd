#include "ide/export/program_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "export/glossa_styler.h"
#include "export/web_page.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"

namespace kyps::ide {

QString ProgramPage(const CodeEditor& editor, bool numbered)
{
  PageSettings settings;
  settings.background = editor.paper().rgb() & 0xFFFFFF;
  settings.linkColor = LookOf(TokenClass::WebAddress).color;
  settings.fontFamily = ToEngine(editor.fontFamily()).text;
  const Text page = BuildWebPage(ToEngineLines(editor.text()).lines, settings);
  return FromEngine(numbered ? NumberPageLines(page) : page);
}

void CopyPageToClipboard(const QString& page)
{
  auto* data = new QMimeData;
  // The HTML form goes out as UTF-8, and says so for the programs that paste it.
  data->setHtml(QStringLiteral("<meta charset=\"utf-8\">") + page);
  data->setText(page);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kyps::ide
