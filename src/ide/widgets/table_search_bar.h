#pragma once
// The strip under a table that searches it: a text field, "Επόμενο" and a
// close button. It only asks; the table finds.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kyps::ide {

class TableSearchBar : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableSearchBar)

 public:
  explicit TableSearchBar(QWidget* parent = nullptr);

  QString text() const;
  QLineEdit* field() const { return m_field; }
  // Shows the bar with the field ready for typing.
  void open();

 signals:
  // "Επόμενο" or Enter in the field.
  void nextWanted(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLineEdit* m_field = nullptr;
  QToolButton* m_next = nullptr;
  QToolButton* m_close = nullptr;
};

}  // namespace kyps::ide
