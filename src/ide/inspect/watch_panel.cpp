/*
 * Builds the watch panel: a table view over WatchModel with a history drop-down in the value
 * column, a context menu for adding and deleting rows, the Αυτόματα check box and the Αποτίμηση
 * button. Run events from outside drive the panel. runStarted drops blank rows and clears values.
 * tickEnded computes every row in automatic mode and schedules a redraw through a single-shot 16
 * ms timer, so a burst of ticks costs one repaint. runEnded and runStopped stop that timer and
 * redraw at once. A row being edited is left out of evaluation and redraws, and column widths wait
 * until editing ends.
 */
#include "ide/inspect/watch_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ide/inspect/watch_model.h"

namespace kyps::ide {
namespace {

constexpr int kMaxValueWidth = 160;

// The value cell's editor: a drop-down of the row's history that changes nothing.
class HistoryDelegate : public QStyledItemDelegate {
 public:
  HistoryDelegate(WatchModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override
  {
    if (index.column() != WatchModel::kValue) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("WatchHistory"));
    box->addItems(m_model->history(index.row()));
    // History is oldest first, so the last item, the newest value, is selected; an empty history
    // gives index -1, which leaves the box blank.
    box->setCurrentIndex(box->count() - 1);
    return box;
  }
  // For the value column this and setModelData do nothing, so the drop-down never reads from or
  // writes to the model; the other columns keep the default editor behaviour.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override
  {
    if (index.column() != WatchModel::kValue) QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
  {
    if (index.column() != WatchModel::kValue) QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  WatchModel* m_model;
};

class WatchView : public QTableView {
 public:
  using QTableView::QTableView;
  std::function<void(QContextMenuEvent*)> onMenu;
  // True while an item editor is open in the view; editingRow relies on it.
  bool editing() const { return state() == EditingState; }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override
  {
    if (onMenu) onMenu(e);
  }
};

}  // namespace

WatchPanel::WatchPanel(Session& session, QWidget* parent) : QWidget(parent), m_session(session)
{
  setObjectName(QStringLiteral("ExprPanel"));
  setAccessibleName(QStringLiteral("Παρακολούθηση εκφράσεων"));
  m_model = new WatchModel(this);
  auto* view = new WatchView(this);
  m_view = view;
  m_view->setObjectName(QStringLiteral("ExprTable"));
  m_view->setAccessibleName(QStringLiteral("Εκφράσεις προς παρακολούθηση"));
  m_view->setModel(m_model);
  m_view->setItemDelegate(new HistoryDelegate(m_model, m_view));
  m_view->verticalHeader()->hide();
  // Each row is four pixels taller than one line of the view's font.
  m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
  m_view->horizontalHeader()->setStretchLastSection(true);
  // AnyKeyPressed starts editing as soon as the user types, so typing on a selected expression
  // cell replaces its text.
  m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  m_view->setColumnWidth(0, 90);
  m_view->setColumnWidth(1, 60);
  // The model derives its small type-column font from this copy of the view's font.
  m_model->setBaseFont(m_view->font());

  m_automatic = new QCheckBox(QStringLiteral("Αυτόματα"), this);
  m_automatic->setObjectName(QStringLiteral("AutoApotimisi"));
  m_automatic->setToolTip(QStringLiteral("Αυτόματη ενημέρωση κατά την εκτέλεση"));
  m_evaluate = new QPushButton(QStringLiteral("Αποτίμηση"), this);
  m_evaluate->setObjectName(QStringLiteral("Apotimisi"));
  m_evaluate->setToolTip(QStringLiteral("Υπολογισμός όλων των εκφράσεων"));
  m_evaluate->setEnabled(false);
  auto* controls = new QHBoxLayout;
  controls->addWidget(m_automatic);
  controls->addStretch();
  controls->addWidget(m_evaluate);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 2);
  layout->setSpacing(2);
  layout->addWidget(m_view, 1);
  layout->addLayout(controls);

  setupMenu();
  // m_clickedRow holds the row under the pointer only while the menu runs, so a delete chosen from
  // the menu removes that row. Afterwards it returns to -1, and deleteCurrent falls back to the
  // selection.
  view->onMenu = [this](QContextMenuEvent* e) {
    const QModelIndex at = m_view->indexAt(e->pos());
    m_clickedRow = at.isValid() ? at.row() : -1;
    if (at.isValid()) m_view->selectRow(at.row());
    m_menu->exec(e->globalPos());
    m_clickedRow = -1;
  };
  // In automatic mode the button is hidden, since ticks already compute the rows.
  connect(m_automatic, &QCheckBox::toggled, this, [this](bool on) { m_evaluate->setVisible(!on); });
  connect(m_evaluate, &QPushButton::clicked, this, &WatchPanel::evaluate);
  connect(m_model, &WatchModel::expressionsChanged, this, &WatchPanel::applyButtonState);
  m_redraw.setSingleShot(true);
  m_redraw.setInterval(16);
  connect(&m_redraw, &QTimer::timeout, this, [this] {
    m_model->valuesChanged(editingRow());
    fitColumns();
  });
}

void WatchPanel::setupMenu()
{
  m_menu = new QMenu(this);
  m_menu->setObjectName(QStringLiteral("ExprTablePopupMenu"));
  m_add = m_menu->addAction(QStringLiteral("Προσθήκη έκφρασης"));
  m_add->setObjectName(QStringLiteral("ExprAdd_mn"));
  m_delete = m_menu->addAction(QStringLiteral("Διαγραφή έκφρασης"));
  m_delete->setObjectName(QStringLiteral("ExprDel_mn"));
  m_deleteAll = m_menu->addAction(QStringLiteral("Διαγραφή όλων"));
  m_deleteAll->setObjectName(QStringLiteral("ExprDelAll_mn"));
  // The delete entries are rechecked each time the menu opens and greyed out when the table is
  // empty.
  connect(m_menu, &QMenu::aboutToShow, this, [this] {
    const bool rows = m_model->rowCount() > 0;
    m_delete->setEnabled(rows);
    m_deleteAll->setEnabled(rows);
  });
  connect(m_add, &QAction::triggered, this, [this] { addExpression(); });
  connect(m_delete, &QAction::triggered, this, &WatchPanel::deleteCurrent);
  connect(m_deleteAll, &QAction::triggered, this, &WatchPanel::deleteAll);
}

void WatchPanel::addExpression(const QString& text)
{
  // A selection over several lines becomes one line.
  QString expression = text;
  // Each line break, together with the spaces around it, becomes one space: "a +\n  b" becomes "a
  // + b".
  expression.replace(QRegularExpression(QStringLiteral("\\s*[\\r\\n]+\\s*")), QStringLiteral(" "));
  const int row = m_model->addRow(expression.trimmed());
  fitColumns();
  const QModelIndex cell = m_model->index(row, WatchModel::kExpression);
  m_view->setCurrentIndex(cell);
  m_view->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
}

void WatchPanel::deleteCurrent()
{
  // Without a clicked row, the topmost selected row is used, or the current row if nothing is
  // selected; a result of -1 is ignored by removeRow.
  int row = m_clickedRow;
  if (row < 0) {
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    row = selected.isEmpty() ? m_view->currentIndex().row() : selected.first().row();
    for (const QModelIndex& i : selected) row = std::min(row, i.row());
  }
  m_model->removeRow(row);
  fitColumns();
}

void WatchPanel::deleteAll()
{
  m_model->removeAllRows();
  fitColumns();
}

int WatchPanel::editingRow() const
{
  // m_view is the WatchView created in the constructor, so the cast holds.
  return static_cast<WatchView*>(m_view)->editing() ? m_view->currentIndex().row() : -1;
}

void WatchPanel::evaluate()
{
  // Nothing is computed unless a program is executing.
  if (!m_session.run.ExecActive) return;
  EvaluateOnDemand(m_session, m_model->table());
  // A full reset rather than a value redraw, because EvaluateOnDemand can change the rows
  // themselves.
  m_model->rowsReset();
  fitColumns();
}

void WatchPanel::tickEnded()
{
  // A tick with automatic mode off, or with no rows, does no work.
  if (!m_automatic->isChecked() || m_model->rowCount() == 0) return;
  EvaluateCustomExpressions(m_session, m_model->table(), editingRow());
  // A tick that arrives while the timer runs does not restart it, so under a steady stream of
  // ticks the redraw still comes once per interval.
  if (!m_redraw.isActive()) m_redraw.start();
}

void WatchPanel::runStarted()
{
  m_view->setCurrentIndex({});  // an open editor would hold a row that may go
  m_model->table().removeBlankRows();
  m_model->table().clearValues();
  m_model->rowsReset();
  fitColumns();
  applyButtonState();
}

void WatchPanel::runStopped()
{
  clearValues();
  applyButtonState();
}

void WatchPanel::runEnded()
{
  // The pending redraw is dropped and done at once, so the final values show even if the last
  // tick's timer had not yet fired.
  m_redraw.stop();
  m_model->valuesChanged();
  fitColumns();
  applyButtonState();
}

void WatchPanel::clearValues()
{
  m_redraw.stop();
  m_model->table().clearValues();
  m_model->valuesChanged();
  fitColumns();
}

void WatchPanel::applyButtonState()
{
  // Enabled only when there is at least one row and a program is executing.
  m_evaluate->setEnabled(m_model->rowCount() > 0 && m_session.run.ExecActive);
}

// Widths wait while an editor is open, so that it keeps its place.
void WatchPanel::fitColumns()
{
  if (editingRow() >= 0) return;
  m_view->resizeColumnToContents(WatchModel::kExpression);
  m_view->resizeColumnToContents(WatchModel::kValue);
  // A long message leaves the type in view; the whole text is in the tool tip.
  m_view->setColumnWidth(WatchModel::kValue,
                         std::min(m_view->columnWidth(WatchModel::kValue), kMaxValueWidth));
}

}  // namespace kyps::ide
