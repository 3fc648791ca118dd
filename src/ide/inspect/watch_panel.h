#pragma once
// The watch panel below the variables table: the watch table with its
// pop-up menu, the check box "Αυτόματα" and the button "Αποτίμηση".
#include <QTimer>
#include <QWidget>

#include "core/session.h"

class QCheckBox;
class QMenu;
class QPushButton;
class QTableView;

namespace kyps::ide {

class WatchModel;

class WatchPanel : public QWidget {
  Q_OBJECT

 public:
  WatchPanel(Session& session, QWidget* parent = nullptr);

  QTableView* table() const { return m_view; }
  WatchModel* model() const { return m_model; }
  QCheckBox* automatic() const { return m_automatic; }
  QPushButton* evaluateButton() const { return m_evaluate; }
  QMenu* menu() const { return m_menu; }

  // "Προσθήκη έκφρασης" and "Παρακολούθηση επιλογής": a row, its expression
  // cell current; the selected text goes in on one line, trimmed.
  void addExpression(const QString& text = {});
  void deleteCurrent();
  void deleteAll();

  // "Αποτίμηση": blank rows go, then every row is computed.
  void evaluate();
  // A tick ended: every row is computed in the automatic mode, except one being edited.
  void tickEnded();

  // The run started or stopped (values, types and histories emptied), or
  // ended normally (they stay); the button follows.
  void runStarted();
  void runStopped();
  void runEnded();
  // Another program: no values remain.
  void clearValues();
  void applyButtonState();

 private:
  void setupMenu();
  int editingRow() const;
  void fitColumns();
  void showSoon();

  Session& m_session;
  WatchModel* m_model = nullptr;
  QTableView* m_view = nullptr;
  QCheckBox* m_automatic = nullptr;
  QPushButton* m_evaluate = nullptr;
  QMenu* m_menu = nullptr;
  QAction* m_add = nullptr;
  QAction* m_delete = nullptr;
  QAction* m_deleteAll = nullptr;
  int m_clickedRow = -1;
  // While ticks follow each other the table is redrawn once a frame.
  QTimer m_redraw;
};

}  // namespace kyps::ide
