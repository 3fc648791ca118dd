#pragma once
// The watch table as the view shows it: columns "Έκφραση", "Τιμή", "Τύπος"
// over the engine's WatchTable. The expression is drawn red after a failure,
// the type grey and small; every text is shown as text.
#include <QAbstractTableModel>
#include <QFont>

#include "inspect/watch_table.h"

namespace kyps::ide {

class WatchModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kExpression = 0, kValue = 1, kType = 2 };

  explicit WatchModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  WatchTable& table() { return m_table; }
  const WatchTable& table() const { return m_table; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Row changes, through the model so that the view follows.
  int addRow(const QString& expression = {});
  void removeRow(int row);
  void removeAllRows();
  // The engine changed values (a pass) or rows (blank rows removed): redraw,
  // leaving out a row whose editor is open (-1: none), which would reload it.
  void valuesChanged(int skipRow = -1);
  void rowsReset();

  // The history of a row, oldest first, for its drop-down.
  QStringList history(int row) const;

  void setBaseFont(const QFont& font) { m_font = font; }

 signals:
  void expressionsChanged();

 private:
  WatchTable m_table;
  QFont m_font;
};

}  // namespace kyps::ide
