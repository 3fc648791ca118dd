/*
 * Shows a two-dimensional array of the running session in a tool window: a name field and two spin
 * boxes feed ArrayViewerModel, and ArrayGridModel presents that model's cells to a QTableView.
 * Every change goes through follow, which renews the caption and status and tells the grid either
 * to reset (size changed) or to repaint all cells. ArrayViewers keeps the open windows as
 * QPointers, reusing a slot whose window is gone or hidden, and refreshes the visible ones on each
 * tick.
 */
#include "ide/inspect/array_viewer_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

QString shown(const Text& text)
{
  return QString::fromStdString(toUtf8(text));
}

}  // namespace

QVariant ArrayGridModel::data(const QModelIndex& index, int role) const
{
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // The table counts rows and columns from 0, the viewer's cells from 1, so table cell (0, 0)
  // shows cell (1, 1).
  return shown(m_viewer.cell(index.row() + 1, index.column() + 1));
}

QVariant ArrayGridModel::headerData(int section, Qt::Orientation, int role) const
{
  // Both headers number from 1, matching the cells.
  if (role == Qt::DisplayRole) return section + 1;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

void ArrayGridModel::follow(bool cellsChanged)
{
  // A change of size resets the whole model, since rows and columns cannot be compared cell by
  // cell; the cached counts are taken inside the reset.
  if (m_rows != m_viewer.rows() || m_columns != m_viewer.columns()) {
    beginResetModel();
    m_rows = m_viewer.rows();
    m_columns = m_viewer.columns();
    endResetModel();
    return;
  }
  // With the size unchanged, one signal covers the whole grid, e.g. index(0, 0) to index(2, 3) for
  // 3 rows and 4 columns; an empty grid gets none, since index(−1, …) would be invalid.
  if (cellsChanged && m_rows > 0 && m_columns > 0)
    emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

ArrayViewerWindow::ArrayViewerWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_session(session)
{
  setObjectName(QStringLiteral("TArr2DForm"));
  // Closing only hides the window, so the QPointer kept by ArrayViewers stays valid until open or
  // closeAll deletes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(420, 289);
  setWindowTitle(shown(m_model.caption()));

  m_name = new QLineEdit(this);
  m_name->setObjectName(QStringLiteral("ArrName"));
  auto spin = [this](const char* name) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(ArrayViewerModel::kMinSize, ArrayViewerModel::kMaxSize);
    box->setValue(2);
    return box;
  };
  m_rows = spin("ArrRows");
  m_columns = spin("ArrCols");
  auto* fit = new QPushButton(QStringLiteral("Προσαρμογή"), this);
  fit->setToolTip(QStringLiteral("Προσαρμογή πλάτους"));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("  Όνομα:  "), this));
  top->addWidget(m_name, 1);
  top->addWidget(new QLabel(QStringLiteral("     Γραμμές: "), this));
  top->addWidget(m_rows);
  top->addWidget(new QLabel(QStringLiteral("     Στήλες: "), this));
  top->addWidget(m_columns);
  top->addWidget(fit);

  m_gridModel = new ArrayGridModel(m_model, this);
  m_grid = new QTableView(this);
  m_grid->setObjectName(QStringLiteral("ArrGrid"));
  m_grid->setModel(m_gridModel);
  m_grid->setSelectionMode(QAbstractItemView::NoSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->horizontalHeader()->setDefaultSectionSize(50);
  m_grid->verticalHeader()->setDefaultSectionSize(21);
  m_grid->verticalHeader()->setMinimumWidth(21);
  QFont bold = m_grid->horizontalHeader()->font();
  bold.setBold(true);
  m_grid->horizontalHeader()->setFont(bold);
  m_grid->verticalHeader()->setFont(bold);

  m_status = new QStatusBar(this);
  m_status->setSizeGripEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->addLayout(top);
  layout->addWidget(m_grid, 1);
  layout->addWidget(m_status);

  connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The model receives the field's text converted for the engine; follow then renews caption,
    // status and grid.
    m_model.setName(m_session, ToEngine(text).text);
    follow(true);
  });
  connect(m_rows, &QSpinBox::textChanged, this, [this](const QString& text) {
    m_model.setRows(m_session, ToEngine(text).text);
    follow(true);
  });
  connect(m_columns, &QSpinBox::textChanged, this, [this](const QString& text) {
    m_model.setColumns(m_session, ToEngine(text).text);
    follow(true);
  });
  connect(fit, &QPushButton::clicked, m_grid, &QTableView::resizeColumnsToContents);
  // Shows the starting caption and status and takes the grid's first size, without a cell repaint.
  follow(false);
}

void ArrayViewerWindow::refresh()
{
  // The model's refresh reports whether cells changed, and that decides whether the grid repaints
  // its cells.
  follow(m_model.refresh(m_session));
}

void ArrayViewerWindow::follow(bool cellsChanged)
{
  setWindowTitle(shown(m_model.caption()));
  m_status->showMessage(shown(m_model.status()));
  m_gridModel->follow(cellsChanged);
}

QString ArrayViewerWindow::statusText() const
{
  return m_status->currentMessage();
}

void ArrayViewerWindow::showEvent(QShowEvent* e)
{
  QWidget::showEvent(e);
  // The status is written again each time the window appears, from the model's current status.
  m_status->showMessage(shown(m_model.status()));
}

ArrayViewerWindow* ArrayViewers::open()
{
  auto* viewer = new ArrayViewerWindow(m_session, m_window);
  bool placed = false;
  for (QPointer<ArrayViewerWindow>& entry : m_list) {
    if (entry && entry->isVisible()) continue;
    // A slot holding a hidden viewer deletes it before taking the new one; a slot whose viewer is
    // already gone holds null, and deleting null does nothing.
    delete entry.data();  // a closed viewer is not kept
    entry = viewer;
    placed = true;
    break;
  }
  // Only when every kept viewer is visible does the list grow.
  if (!placed) m_list.append(viewer);
  viewer->show();
  return viewer;
}

// Called after every tick: reading the list must not copy it.
void ArrayViewers::refreshAll()
{
  // std::as_const keeps the shared QList from detaching on a non-const loop, so no copy is made.
  for (const QPointer<ArrayViewerWindow>& v : std::as_const(m_list))
    if (v && v->isVisible()) v->refresh();
}

void ArrayViewers::closeAll()
{
  // Every viewer is deleted, visible or not, and the list emptied.
  for (const QPointer<ArrayViewerWindow>& v : m_list) delete v.data();
  m_list.clear();
}

QList<ArrayViewerWindow*> ArrayViewers::showing() const
{
  QList<ArrayViewerWindow*> out;
  // Slots whose viewer is gone or hidden are skipped, so only windows on screen are returned.
  for (const QPointer<ArrayViewerWindow>& v : m_list)
    if (v && v->isVisible()) out << v.data();
  return out;
}

}  // namespace kyps::ide
