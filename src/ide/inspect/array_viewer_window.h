#pragma once
// The array viewer windows: each shows one two-dimensional array of the
// executing module as a grid, refreshed as the program advances.
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "inspect/array_viewer.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QStatusBar;
class QTableView;

namespace kyps::ide {

// The grid's cells, supplied on demand, whatever its size.
class ArrayGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ArrayGridModel(const ArrayViewerModel& viewer, QObject* parent = nullptr)
      : QAbstractTableModel(parent), m_viewer(viewer)
  {
  }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The viewer's size or cells changed.
  void follow(bool cellsChanged);

 private:
  const ArrayViewerModel& m_viewer;
  int m_rows = 2, m_columns = 2;
};

class ArrayViewerWindow : public QWidget {
  Q_OBJECT

 public:
  ArrayViewerWindow(Session& session, QWidget* parent);

  void refresh();
  const ArrayViewerModel& model() const { return m_model; }
  QLineEdit* nameEdit() const { return m_name; }
  QSpinBox* rowsEdit() const { return m_rows; }
  QSpinBox* columnsEdit() const { return m_columns; }
  QTableView* grid() const { return m_grid; }
  QString statusText() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void follow(bool cellsChanged);

  Session& m_session;
  ArrayViewerModel m_model;
  ArrayGridModel* m_gridModel = nullptr;
  QLineEdit* m_name = nullptr;
  QSpinBox* m_rows = nullptr;
  QSpinBox* m_columns = nullptr;
  QTableView* m_grid = nullptr;
  QStatusBar* m_status = nullptr;
};

// The open viewers. A closed (hidden) viewer's place goes to the next new one.
class ArrayViewers {
 public:
  ArrayViewers(Session& session, QWidget* window) : m_session(session), m_window(window) {}

  ArrayViewerWindow* open();
  void refreshAll();  // the showing ones
  void closeAll();
  QList<ArrayViewerWindow*> showing() const;

 private:
  Session& m_session;
  QWidget* m_window;
  QList<QPointer<ArrayViewerWindow>> m_list;
};

}  // namespace kyps::ide
