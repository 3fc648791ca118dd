/*
 * Presents the engine's WatchTable as a three-column Qt table model and passes row edits back to
 * it. data reads each WatchRow directly: a failed row's value and type are turned from markup into
 * plain words, the expression is coloured red on failure, and the type is grey in a 7-point copy
 * of the base font. Each structural change goes through Qt's begin/end notifications and emits
 * expressionsChanged, which the panel uses to update its button. valuesChanged only signals
 * redraws, and it can skip a row whose editor is open.
 */
#include "ide/inspect/watch_model.h"

#include <QBrush>
#include <QTextDocumentFragment>

#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

QString shown(const Text& text)
{
  return QString::fromStdString(toUtf8(text));
}

// A failure's texts are page markup of the reporter; the table shows their words.
QString failureText(const Text& markup)
{
  // For example, "<b>Error</b><br>in  line" becomes "Error\nin  line" as plain text, and
  // simplified collapses that to "Error in line".
  return QTextDocumentFragment::fromHtml(shown(markup)).toPlainText().simplified();
}

}  // namespace

int WatchModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : m_table.count();
}

int WatchModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : 3;
}

QVariant WatchModel::data(const QModelIndex& index, int role) const
{
  // An index past the table's count returns an empty variant instead of reading beyond rows().
  if (!index.isValid() || index.row() >= m_table.count()) return {};
  const WatchRow& row = m_table.rows()[static_cast<size_t>(index.row())];
  const int column = index.column();
  // The tool tip carries the same full text as the cell, so a value cut short by the column width
  // can still be read.
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) {
    if (column == kExpression) return shown(row.expression);
    const Text& text = column == kValue ? row.value : row.type;
    // Markup is stripped only from the value and type of a failed row; the expression is always
    // shown as it is stored.
    return row.failed ? failureText(text) : shown(text);
  }
  if (role == Qt::ForegroundRole) {
    if (column == kExpression && row.failed) return QBrush(QColor(255, 0, 0));
    if (column == kType) return QBrush(QColor(128, 128, 128));
  }
  if (role == Qt::FontRole && column == kType) {
    QFont small = m_font;
    small.setPointSize(7);
    return small;
  }
  return {};
}

QVariant WatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case kExpression:
      return QStringLiteral("Έκφραση");
    case kValue:
      return QStringLiteral("Τιμή");
    case kType:
      return QStringLiteral("Τύπος");
  }
  return {};
}

Qt::ItemFlags WatchModel::flags(const QModelIndex& index) const
{
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // The type column stays read-only. The value column is editable only so that the delegate can
  // open its history drop-down.
  if (index.column() == kExpression || index.column() == kValue) f |= Qt::ItemIsEditable;
  return f;
}

// Only the expression is taken from an editor; the value's drop-down only
// shows the history, and the cell keeps the last computed value.
bool WatchModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (role != Qt::EditRole || index.column() != kExpression || index.row() >= m_table.count()) return false;
  // The typed text is converted to the engine's form before it replaces the expression. All three
  // cells of the row are then redrawn.
  const DecodeResult converted = ToEngine(value.toString());
  m_table.setExpression(index.row(), converted.text);
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 2));
  emit expressionsChanged();
  return true;
}

int WatchModel::addRow(const QString& expression)
{
  const int row = m_table.count();
  beginInsertRows({}, row, row);
  m_table.add(ToEngine(expression).text);
  endInsertRows();
  emit expressionsChanged();
  return row;
}

void WatchModel::removeRow(int row)
{
  if (row < 0 || row >= m_table.count()) return;
  beginRemoveRows({}, row, row);
  m_table.remove(row);
  endRemoveRows();
  emit expressionsChanged();
}

void WatchModel::removeAllRows()
{
  beginResetModel();
  m_table.removeAll();
  endResetModel();
  emit expressionsChanged();
}

void WatchModel::valuesChanged(int skipRow)
{
  const int last = m_table.count() - 1;
  if (skipRow < 0 || skipRow > last) {
    // With no row skipped (skipRow -1 or out of range), the whole table is redrawn; an empty table
    // emits nothing.
    if (last >= 0) emit dataChanged(index(0, 0), index(last, 2));
    return;
  }
  // Otherwise up to two ranges are redrawn around the skipped row. With five rows and skipRow 2,
  // these are rows 0–1 and 3–4; with skipRow 0, only rows 1–4.
  if (skipRow > 0) emit dataChanged(index(0, 0), index(skipRow - 1, 2));
  if (skipRow < last) emit dataChanged(index(skipRow + 1, 0), index(last, 2));
}

void WatchModel::rowsReset()
{
  // An empty reset pair makes the views reload every row after the engine has changed the set of
  // rows itself.
  beginResetModel();
  endResetModel();
  emit expressionsChanged();
}

QStringList WatchModel::history(int row) const
{
  QStringList out;
  if (row < 0 || row >= m_table.count()) return out;
  for (const Text& entry : m_table.rows()[static_cast<size_t>(row)].history.entries()) out << shown(entry);
  return out;
}

}  // namespace kyps::ide
