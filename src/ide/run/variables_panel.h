#pragma once
// The variables table with its search bar underneath, as the page
// "Παρακολούθηση" holds them.
#include <QWidget>

#include "core/session.h"

namespace kyps::ide {

class TableSearchBar;
class VariablesView;

class VariablesPanel : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(VariablesPanel)

 public:
  explicit VariablesPanel(Session& session, QWidget* parent = nullptr);

  VariablesView* view() const { return m_view; }
  TableSearchBar* searchBar() const { return m_searchBar; }

 private:
  VariablesView* m_view = nullptr;
  TableSearchBar* m_searchBar = nullptr;
};

}  // namespace kyps::ide
