#pragma once
// The run-time variables (Session::symtable2) as a table model: it reads the
// engine's rows on every request and holds no values of its own. The views
// learn of the engine's changes only when sync() is called, so that a fast
// run changing values thousands of times a second costs one update per frame.
#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <vector>

#include "core/session.h"

namespace kyps::ide {

class VariablesModel : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(VariablesModel)

 public:
  // The columns of the table; 4 to 6 are kept for the engine's readers and
  // hidden in the view.
  enum Column { kFixed = 0, kName, kValue, kType, kModule, kHistory, kParam, kColumnCount };
  // The values a row has held, as a QStringList, for the value cell's editor.
  static constexpr int kHistoryEntriesRole = Qt::UserRole + 1;
  // True when older values of the row were let go and the entries are the newest.
  static constexpr int kHistoryCutRole = Qt::UserRole + 2;

  explicit VariablesModel(Session& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A value typed into a value cell: stored in canonical form when it suits
  // the row's type (the engine explains a refusal in a balloon), refused
  // here when it holds a character the code page lacks.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Tells the views what the engine did since the last call: rows removed
  // from or added at the end, and every remaining cell possibly changed.
  void sync();
  // The rows that open an activation (drawn as one merged cell), ascending.
  std::vector<int> headerRows() const;
  bool isHeaderRow(int row) const;
  // The first row after `after` (wrapping round) whose name or value holds
  // text, letter case aside, and the column it was found in; {-1, -1} if none.
  std::pair<int, int> findNext(const QString& text, int after) const;

  // The look the cells are drawn with: the table's font, and the colour of
  // its fixed cells (the first column and the activation headers).
  void setBaseFont(const QFont& font) { m_baseFont = font; }
  void setFixedBrush(const QBrush& brush) { m_fixedBrush = brush; }

 signals:
  // An edit was refused before it reached the engine.
  void editRefused(const QString& title, const QString& text);

 private:
  const StoreRow* storeRow(int row) const;
  QVariant cellText(const StoreRow& row, int column) const;
  QVariant cellFont(const StoreRow& row, int column) const;

  Session& m_session;
  int m_rows = 0;  // the rows the views have been told of
  QFont m_baseFont;
  QBrush m_fixedBrush;
};

}  // namespace kyps::ide
