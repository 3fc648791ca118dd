#pragma once
// The variables table on the page "Παρακολούθηση": the engine's run-time
// variables, one merged bold row per activation, values editable through a
// drop-down of their history, and the table's pop-up menu. The engine's
// notifications come in through scheduleRefresh() and select(); a fast run
// sends thousands a second, and the table follows them once per frame.
#include <QTableView>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/session.h"

class QAction;
class QMenu;

namespace kyps::ide {

class Balloon;
class TableSearchBar;
class VariablesModel;

class VariablesView : public QTableView {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(VariablesView)

 public:
  explicit VariablesView(Session& session, QWidget* parent = nullptr);

  VariablesModel* variablesModel() const { return m_model; }

  // The engine changed the table (FrontEnd::variablesChanged): the view
  // follows within a frame.
  void scheduleRefresh();
  // Follows at once, as at the end of a run.
  void refreshNow();
  // The engine highlights changed cells (FrontEnd::variablesSelected): rows
  // of Session::symtable2 from 0, columns as the model numbers them. Done with
  // the next refresh, so the rows exist; the last row is scrolled into view.
  void select(int firstRow, int lastRow, int firstColumn, int lastColumn);
  // "Προσαρμογή πλάτους": the shown columns as wide as their contents, judged
  // from the rows in view and those at both ends of the table.
  void fitColumns();
  // A balloon hint on the current cell for 4 seconds; the text's lines are
  // separated by "\n".
  void showBalloon(const QString& title, const QString& text, int icon = 0);

  // The bar that "Αναζήτηση" shows and hides, and that searches this table.
  void attachSearchBar(TableSearchBar* bar);
  // Selects the next cell after the current one whose name or value holds
  // text, letter case aside; false when there is none.
  bool findNext(const QString& text);

  QMenu* popupMenu() const { return m_menu; }
  QAction* showTypesAction() const { return m_showTypes; }
  QAction* showChangesAction() const { return m_showChanges; }
  QAction* fitAction() const { return m_fit; }
  QAction* searchAction() const { return m_search; }
  // "Πίνακας 2 διαστάσεων": disabled until the array viewer exists.
  QAction* arrayViewerAction() const { return m_arrayViewer; }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  struct Selection {
    int firstRow, lastRow, firstColumn, lastColumn;
  };

  void setupColumns();
  void setupMenu();
  void applyLook();
  void updateSpans();
  void applyPendingSelection();
  void setShowTypes(bool on);
  void setShowChanges(bool on);
  std::vector<int> sampleRows() const;

  Session& m_session;
  VariablesModel* m_model = nullptr;
  QTimer m_refreshTimer;
  std::optional<Selection> m_pendingSelection;
  std::vector<int> m_spannedRows;  // ascending
  TableSearchBar* m_searchBar = nullptr;
  Balloon* m_balloon = nullptr;  // made when first needed

  QMenu* m_menu = nullptr;
  QAction* m_showTypes = nullptr;
  QAction* m_showChanges = nullptr;
  QAction* m_fit = nullptr;
  QAction* m_search = nullptr;
  QAction* m_arrayViewer = nullptr;
};

}  // namespace kyps::ide
