/*
 * Serves the engine's variable table to Qt views, reading each cell from the session's symtable2
 * on request, so it keeps only a row count and drawing settings. m_rows is the count the views
 * were last told of and can lag behind the store; storeRow() covers the gap by returning null past
 * the store's end. sync() brings m_rows level with the store, headerRows() feeds the view's merged
 * rows, and setData() is the one path from an edit to the engine.
 */
#include "ide/run/variables_model.h"

#include <QColor>
#include <QStringList>
#include <algorithm>

#include "ide/editor/editor_text.h"
#include "interp/variable_store.h"

namespace kyps::ide {
VariablesModel::VariablesModel(Session& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session)
{
}

int VariablesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int VariablesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Between the engine's change and the next sync the views may ask for rows
// the engine has removed already.
const StoreRow* VariablesModel::storeRow(int row) const
{
  const VariableStore& store = m_session.symtable2;
  // Null for negative rows and for rows the store no longer has, so data() and isHeaderRow()
  // answer nothing instead of reading past the end.
  return row >= 0 && row < static_cast<int>(store.size()) ? &store[static_cast<size_t>(row)] : nullptr;
}

QVariant VariablesModel::cellText(const StoreRow& row, int column) const
{
  // A header row shows text only in the name and module columns; its value, type, history and
  // param cells stay empty.
  if (row.kind == StoreRowKind::Header && column != kName && column != kModule) return {};
  switch (column) {
    case kName: return FromEngine(row.Name);
    case kValue: return FromEngine(row.Value);
    case kType: return FromEngine(row.Type);
    case kModule: return FromEngine(row.Module);
    case kHistory:
      return FromEngine(row.History.text());
    case kParam: return FromEngine(row.Param);
    default: return {};
  }
}

QVariant VariablesModel::cellFont(const StoreRow& row, int column) const
{
  const CellLook look = StoreCellLook(row, column);
  // An empty variant leaves the view's own font in place; a fontSize of 0 keeps the base size
  // while bold or italic still apply.
  if (!look.bold && !look.italic && look.fontSize == 0) return {};
  QFont font = m_baseFont;
  font.setBold(look.bold);
  font.setItalic(look.italic);
  if (look.fontSize > 0) font.setPointSize(look.fontSize);
  return font;
}

QVariant VariablesModel::data(const QModelIndex& index, int role) const
{
  const StoreRow* row = index.isValid() ? storeRow(index.row()) : nullptr;
  if (!row) return {};
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return cellText(*row, column);
    case Qt::FontRole:
      return column == kFixed ? QVariant() : cellFont(*row, column);
    case Qt::ForegroundRole: {
      if (column == kFixed) return {};
      const std::uint32_t rgb = StoreCellLook(*row, column).colour;
      // Black is the palette's own text colour.
      return rgb == 0 ? QVariant() : QVariant(QColor::fromRgb(rgb));
    }
    case Qt::BackgroundRole:
      if (column == kFixed || StoreCellLook(*row, column).fixedBackground) return m_fixedBrush;
      return {};
    case kHistoryEntriesRole: {
      QStringList entries;
      for (const Text& entry : row->History.entries()) entries << FromEngine(entry);
      return entries;
    }
    case kHistoryCutRole:
      return row->History.dropped();
    default:
      return {};
  }
}

QVariant VariablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titles[kColumnCount] = {"", "Σύμβολο", "Τιμή", "Τύπος", "(Module)", "(History)", "(Param)"};
  return section >= 0 && section < kColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

Qt::ItemFlags VariablesModel::flags(const QModelIndex& index) const
{
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.column() == kFixed) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == kValue && !isHeaderRow(index.row())) f |= Qt::ItemIsEditable;
  return f;
}

bool VariablesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  // Going through flags() means only value cells of non-header rows are accepted; any other cell
  // or role returns false without reaching the engine.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const DecodeResult decoded = ToEngine(value.toString());
  // Only the first character that the code page lacks is reported, and the engine is never called
  // for such text.
  if (!decoded.problems.empty()) {
    emit editRefused(UnrepresentableTitle(), UnrepresentableText(decoded.problems.front().codePoint));
    return false;
  }
  if (!EditStoreValue(m_session, index.row(), decoded.text)) return false;
  emit dataChanged(index, index);
  return true;
}

void VariablesModel::sync()
{
  // Rows are removed before and inserted after the dataChanged, so that it covers only rows the
  // views know, as index() gives invalid indexes past rowCount(). From 10 known rows to 7, rows 7
  // to 9 go and 0 to 6 are refreshed; from 5 to 8, rows 0 to 4 are refreshed and 5 to 7 inserted.
  const int before = m_rows;
  const int now = static_cast<int>(m_session.symtable2.size());
  if (now < before) {
    beginRemoveRows({}, now, before - 1);
    m_rows = now;
    endRemoveRows();
  }
  const int kept = std::min(before, now);
  if (kept > 0) emit dataChanged(index(0, 0), index(kept - 1, kColumnCount - 1));
  if (now > before) {
    beginInsertRows({}, before, now - 1);
    m_rows = now;
    endInsertRows();
  }
}

bool VariablesModel::isHeaderRow(int row) const
{
  const StoreRow* r = storeRow(row);
  return r && r->kind == StoreRowKind::Header;
}

// Every activation's block opens with its header row, so the call frames
// name them all without a walk through the table.
std::vector<int> VariablesModel::headerRows() const
{
  std::vector<int> rows;
  // Frames whose row the views have not yet been told of are skipped; the result is sorted because
  // the view compares it with its own ascending list.
  for (const CallFrame& frame : m_session.calls.frames)
    if (frame.FrameRow < m_rows && isHeaderRow(frame.FrameRow)) rows.push_back(frame.FrameRow);
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::pair<int, int> VariablesModel::findNext(const QString& text, int after) const
{
  // The search starts at after + 1 and visits every row once, ending on after itself: with 5 rows
  // and after = 3 the order is 4, 0, 1, 2, 3, and after = -1 starts at row 0.
  if (text.isEmpty() || m_rows == 0) return {-1, -1};
  for (int k = 1; k <= m_rows; ++k) {
    const int row = ((after + k) % m_rows + m_rows) % m_rows;
    const StoreRow* r = storeRow(row);
    if (!r) continue;
    if (FromEngine(r->Name).contains(text, Qt::CaseInsensitive)) return {row, kName};
    if (FromEngine(r->Value).contains(text, Qt::CaseInsensitive)) return {row, kValue};
  }
  return {-1, -1};
}

}  // namespace kyps::ide
