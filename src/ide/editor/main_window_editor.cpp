// The program editor's language aids in the window: the folding option, the
// template lists, web addresses opened in the browser, and the correction of
// keywords in both editors.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "export/glossa_styler.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"
#include "ide/editor/template_list.h"
#include "ide/editor/templates.h"
#include "ide/window/main_window.h"

namespace kyps::ide {

void MainWindow::connectLanguageAids()
{
  m_code->enableLanguageAids();
  m_data->setCorrection(CorrectionScope::Data);
  MarkWired(m_commands.folding);
  m_commands.folding->setEnabled(true);
  connect(m_commands.folding, &QAction::toggled, m_code, &CodeEditor::setFoldingShown);
  connect(m_code, &CodeEditor::webAddressClicked, this, [](const QString& address) {
    QDesktopServices::openUrl(QUrl(FromEngine(WebAddressTarget(ToEngine(address).text))));
  });

  for (auto* list : findChildren<TemplateList*>()) {
    const bool structures = list->objectName() == QStringLiteral("DomesCodeList");
    connect(list, &TemplateList::entryChosen, this, [this, structures](int entry) {
      if (m_session.run.ExecActive) {
        emit m_code->editRefused();
        return;
      }
      if (structures)
        InsertStructure(*m_code, entry);
      else
        InsertStatement(*m_code, entry);
      m_code->setFocus();
    });
  }
}

}  // namespace kyps::ide
