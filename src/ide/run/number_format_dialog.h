#pragma once
// "Μορφή πραγματικών αριθμών": how many decimals real numbers are written with.
#include <QDialog>

class QSpinBox;

namespace kyps::ide {

class NumberFormatDialog : public QDialog {
  Q_OBJECT

 public:
  NumberFormatDialog(int decimals, QWidget* parent);
  int decimals() const;

 private:
  QSpinBox* m_decimals;
};

}  // namespace kyps::ide
