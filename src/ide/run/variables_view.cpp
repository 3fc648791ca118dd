/*
 * Shows the variables model in a table and turns the engine's frequent change notices into at most
 * one refresh per kFrameMs. scheduleRefresh() and select() only arm a single-shot timer and store
 * the wanted selection; refreshNow() then syncs the model, re-merges the activation header rows,
 * fits the columns when rows were added and applies the selection last, once its rows exist. The
 * menu's type and change entries write their state into the session's store options.
 */
#include "ide/run/variables_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
#include <iterator>

#include "ide/widgets/balloon.h"
#include "ide/widgets/table_search_bar.h"
#include "ide/run/value_history_delegate.h"
#include "ide/run/variables_model.h"

namespace kyps::ide {
namespace {

constexpr int kFrameMs = 16;        // one refresh per screen frame at most
constexpr int kFittedEndRows = 100;  // rows at each end of the table that fitting measures

}  // namespace

VariablesView::VariablesView(Session& session, QWidget* parent)
    : QTableView(parent), m_session(session), m_model(new VariablesModel(session, this))
{
  setObjectName(QStringLiteral("symtable2"));
  setAccessibleName(QStringLiteral("Μεταβλητές"));
  setModel(m_model);
  setItemDelegateForColumn(VariablesModel::kValue, new ValueHistoryDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);
  setupColumns();
  setupMenu();
  applyLook();

  m_refreshTimer.setSingleShot(true);
  m_refreshTimer.setInterval(kFrameMs);
  connect(&m_refreshTimer, &QTimer::timeout, this, &VariablesView::refreshNow);
  connect(m_model, &VariablesModel::editRefused, this,
          [this](const QString& title, const QString& text) { showBalloon(title, text); });
}

void VariablesView::setupColumns()
{
  verticalHeader()->hide();
  // Rows of one height: the view never measures them, however many there are.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* columns = horizontalHeader();
  columns->setStretchLastSection(true);
  columns->setHighlightSections(false);
  columns->setSectionResizeMode(VariablesModel::kFixed, QHeaderView::Fixed);
  setColumnWidth(VariablesModel::kFixed, 12);
  setColumnWidth(VariablesModel::kName, 70);
  setColumnWidth(VariablesModel::kValue, 60);
  // Module, history and param columns stay hidden whatever the options say; the type column
  // follows the session's showTypes option.
  for (int c = VariablesModel::kModule; c < VariablesModel::kColumnCount; ++c) setColumnHidden(c, true);
  setColumnHidden(VariablesModel::kType, !m_session.storeOptions.showTypes);
}

void VariablesView::setupMenu()
{
  m_menu = new QMenu(this);
  m_menu->setObjectName(QStringLiteral("Symtable2PopupMenu"));
  auto add = [this](const char* name, const char* caption) {
    QAction* a = m_menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  m_showTypes = add("EmfanisiTypon_mn", "Εμφάνιση τύπων");
  m_showTypes->setCheckable(true);
  m_showTypes->setChecked(m_session.storeOptions.showTypes);
  m_showChanges = add("KatadeixiAllagon_mn", "Κατάδειξη αλλαγών");
  m_showChanges->setCheckable(true);
  m_showChanges->setChecked(m_session.storeOptions.showChanges);
  m_fit = add("ProsarmogiPlatous_mn", "Προσαρμογή πλάτους");
  m_search = add("Anazitisi_mn", "Αναζήτηση");
  m_search->setCheckable(true);
  m_search->setEnabled(false);
  m_menu->addSeparator();
  m_arrayViewer = add("Pinakas2D_mn", "Πίνακας 2 διαστάσεων");
  m_arrayViewer->setEnabled(false);

  connect(m_showTypes, &QAction::triggered, this, &VariablesView::setShowTypes);
  connect(m_showChanges, &QAction::triggered, this, &VariablesView::setShowChanges);
  connect(m_fit, &QAction::triggered, this, &VariablesView::fitColumns);
  connect(m_search, &QAction::triggered, this, [this](bool on) {
    if (!m_searchBar) return;
    if (on)
      m_searchBar->open();
    else
      m_searchBar->hide();
  });
  // The check mark is read from the bar each time the menu opens, since the bar can be hidden
  // without going through this action.
  connect(m_menu, &QMenu::aboutToShow, this,
          [this] { m_search->setChecked(m_searchBar && !m_searchBar->isHidden()); });
}

// The model draws with the table's font and its fixed cells' colour, which
// follow the visual style.
void VariablesView::applyLook()
{
  m_model->setBaseFont(font());
  m_model->setFixedBrush(palette().brush(QPalette::Button));
  // Rows are fixed in height, so their height is set here from the font and must be redone
  // whenever the font changes.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void VariablesView::changeEvent(QEvent* e)
{
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) {
    applyLook();
    // The model's new font and brush emit no dataChanged, so the viewport is repainted by hand.
    viewport()->update();
  }
}

void VariablesView::contextMenuEvent(QContextMenuEvent* e) { m_menu->popup(e->globalPos()); }

void VariablesView::scheduleRefresh()
{
  // An active timer is not restarted: under a steady stream of notices the table still refreshes
  // every kFrameMs instead of waiting for the stream to pause.
  if (!m_refreshTimer.isActive()) m_refreshTimer.start();
}

void VariablesView::refreshNow()
{
  // Stopping the timer keeps a refresh that is already due from running again right after a direct
  // call.
  m_refreshTimer.stop();
  const int before = m_model->rowCount();
  m_model->sync();
  updateSpans();
  // Counts taken around sync() make the columns refit only when rows were added, not when values
  // merely changed.
  if (m_model->rowCount() > before) fitColumns();  // as after every declaration
  applyPendingSelection();
}

// An activation's header row is one cell from the name column to the end.
void VariablesView::updateSpans()
{
  const std::vector<int> now = m_model->headerRows();
  // The rows the model removed have taken their spans with them.
  const int rows = m_model->rowCount();
  // Rows past the end were dropped with their spans, so they leave the list before comparing. With
  // spans on {0, 5, 9}, 8 rows and headers {0, 3}: 9 is dropped, row 5 goes back to one cell and
  // row 3 spans from the name column across 6 columns.
  std::erase_if(m_spannedRows, [rows](int r) { return r >= rows; });
  std::vector<int> gone, added;
  std::set_difference(m_spannedRows.begin(), m_spannedRows.end(), now.begin(), now.end(), std::back_inserter(gone));
  std::set_difference(now.begin(), now.end(), m_spannedRows.begin(), m_spannedRows.end(), std::back_inserter(added));
  for (int r : gone) setSpan(r, VariablesModel::kName, 1, 1);
  for (int r : added) setSpan(r, VariablesModel::kName, 1, VariablesModel::kColumnCount - VariablesModel::kName);
  m_spannedRows = now;
}

void VariablesView::select(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
  // A later call before the refresh replaces an earlier one; only the last selection is applied.
  m_pendingSelection = Selection{firstRow, lastRow, firstColumn, lastColumn};
  scheduleRefresh();
}

void VariablesView::applyPendingSelection()
{
  if (!m_pendingSelection) return;
  const Selection sel = *m_pendingSelection;
  m_pendingSelection.reset();
  const int rows = m_model->rowCount();
  const int lastColumn = VariablesModel::kColumnCount - 1;
  // Out-of-range input is trimmed rather than refused, except a missing first row or a reversed
  // range. With 10 rows and {8, 15, 2, 9}: rows 8 to 9, columns 2 to 6.
  if (sel.firstRow < 0 || sel.firstRow >= rows || sel.lastRow < sel.firstRow) return;
  const int lastRow = std::min(sel.lastRow, rows - 1);
  const int firstColumn = std::clamp(sel.firstColumn, 0, lastColumn);
  const QModelIndex topLeft = m_model->index(sel.firstRow, firstColumn);
  const QModelIndex bottomRight = m_model->index(lastRow, std::clamp(sel.lastColumn, firstColumn, lastColumn));
  selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
  scrollTo(m_model->index(lastRow, firstColumn));
}

std::vector<int> VariablesView::sampleRows() const
{
  const int rows = m_model->rowCount();
  std::vector<int> sample;
  for (int r = 0; r < std::min(rows, kFittedEndRows); ++r) sample.push_back(r);
  // The tail starts no earlier than kFittedEndRows, so it never repeats the head: 250 rows give 0
  // to 99 and 150 to 249, 150 rows give 0 to 149.
  for (int r = std::max(kFittedEndRows, rows - kFittedEndRows); r < rows; ++r) sample.push_back(r);
  const int top = rowAt(0);
  if (top < 0) return sample;
  int bottom = rowAt(viewport()->height() - 1);
  // rowAt() gives -1 when the rows end above the viewport's bottom, so the visible run then goes
  // to the last row, capped at 200 rows.
  if (bottom < 0) bottom = rows - 1;
  for (int r = top; r <= bottom && r - top < 200; ++r) sample.push_back(r);
  return sample;
}

void VariablesView::fitColumns()
{
  const std::vector<int> rows = sampleRows();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int grid = showGrid() ? 1 : 0;
  for (int column = VariablesModel::kName; column < VariablesModel::kColumnCount; ++column) {
    if (isColumnHidden(column)) continue;
    // The header's own hint is the least width; the first column keeps its fixed width because the
    // loop starts at the name column.
    int width = horizontalHeader()->sectionSizeHint(column);
    for (int row : rows) {
      if (m_model->isHeaderRow(row)) continue;  // merged across the columns
      const QModelIndex index = m_model->index(row, column);
      width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() + grid);
    }
    setColumnWidth(column, width);
  }
}

void VariablesView::showBalloon(const QString& title, const QString& text, int icon)
{
  QRect cell = visualRect(currentIndex());
  if (!cell.isValid()) cell = QRect(0, 0, viewport()->width(), 0);
  if (!m_balloon) m_balloon = new Balloon(this);
  m_balloon->showAt(viewport()->mapToGlobal(cell.bottomLeft()), title, text, icon);
}

void VariablesView::attachSearchBar(TableSearchBar* bar)
{
  m_searchBar = bar;
  m_search->setEnabled(bar != nullptr);
  if (bar) connect(bar, &TableSearchBar::nextWanted, this, &VariablesView::findNext);
}

bool VariablesView::findNext(const QString& text)
{
  // With no current cell the search starts at row 0; otherwise the current row is checked last.
  const auto [row, column] = m_model->findNext(text, currentIndex().isValid() ? currentIndex().row() : -1);
  if (row < 0) {
    QApplication::beep();
    return false;
  }
  const QModelIndex found = m_model->index(row, column);
  selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
  scrollTo(found);
  return true;
}

void VariablesView::setShowTypes(bool on)
{
  m_session.storeOptions.showTypes = on;
  // The option lives in the session, so a view built later starts with the same column state.
  setColumnHidden(VariablesModel::kType, !on);
}

// Switching the highlighting either way moves the selection to the first
// row, so that no old highlight stays behind.
void VariablesView::setShowChanges(bool on)
{
  m_session.storeOptions.showChanges = on;
  m_pendingSelection.reset();
  // The pending selection is dropped and the refresh done at once, so no engine highlight lands
  // over the first-row selection made below.
  refreshNow();
  if (m_model->rowCount() == 0) {
    clearSelection();
    return;
  }
  const QItemSelection firstRow(m_model->index(0, VariablesModel::kName), m_model->index(0, VariablesModel::kType));
  selectionModel()->select(firstRow, QItemSelectionModel::ClearAndSelect);
}

}  // namespace kyps::ide
