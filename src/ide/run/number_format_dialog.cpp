/*
 * Asks for the number of decimal digits real numbers are shown with. A spin box between two labels
 * holds the count, and OK (the default button, so Enter accepts) and Cancel close the dialog.
 * decimals() reads the spin box's current value.
 */
#include "ide/run/number_format_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kyps::ide {

NumberFormatDialog::NumberFormatDialog(int decimals, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      m_decimals(new QSpinBox(this))
{
  setObjectName(QStringLiteral("NumFormatForm"));
  setWindowTitle(QStringLiteral("Μορφή πραγματικών αριθμών"));
  m_decimals->setRange(0, 15);
  m_decimals->setWrapping(false);
  // Set after setRange, so a count outside 0 to 15 is clamped: 20 shows as 15.
  m_decimals->setValue(decimals);
  m_decimals->setAccessibleName(QStringLiteral("Δεκαδικά ψηφία"));
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel(QStringLiteral("Εμφάνιση"), this));
  line->addWidget(m_decimals);
  line->addWidget(new QLabel(QStringLiteral("δεκαδικών ψηφίων."), this));
  line->addStretch();
  auto* ok = new QPushButton(QStringLiteral("ΟΚ"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Άκυρο"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(line);
  layout->addLayout(buttons);
  // The layout's size hint, grown to at least 263 by 112, becomes a fixed size, so the dialog
  // cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(263, 112)));
}

int NumberFormatDialog::decimals() const
{
  return m_decimals->value();
}

}  // namespace kyps::ide
