/*
 * Stacks the variables view over its search bar with no margins, the view taking the spare height;
 * the bar starts hidden and is handed to the view, whose menu shows it.
 */
#include "ide/run/variables_panel.h"

#include <QVBoxLayout>

#include "ide/widgets/table_search_bar.h"
#include "ide/run/variables_view.h"

namespace kyps::ide {

VariablesPanel::VariablesPanel(Session& session, QWidget* parent)
    : QWidget(parent), m_view(new VariablesView(session, this)), m_searchBar(new TableSearchBar(this))
{
  setObjectName(QStringLiteral("Symtable2Panel"));
  m_searchBar->hide();
  m_view->attachSearchBar(m_searchBar);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_view, 1);
  layout->addWidget(m_searchBar);
}

}  // namespace kyps::ide
