/*
 * Adds four widgets to the status bar in order: the activity icon, its text, the check's progress
 * bar and the saved icon. The object is a child of the status bar and keeps only pointers to the
 * widgets, which the bar owns. The getters read back what the widgets show.
 */
#include "ide/window/status_panels.h"

#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QVariant>

#include "ide/window/engine_icons.h"

namespace kyps::ide {
namespace {

// A 22-pixel label that centres a 16-pixel icon.
QLabel* iconLabel(QStatusBar* bar, const QString& name)
{
  auto* label = new QLabel(bar);
  label->setFixedWidth(22);
  label->setAlignment(Qt::AlignCenter);
  label->setAccessibleName(name);
  return label;
}

void showIcon(QLabel* label, const QString& file)
{
  // An empty file name clears the label.
  label->setPixmap(file.isEmpty() ? QPixmap() : QIcon(file).pixmap(16, 16, QIcon::Normal, QIcon::On));
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar)
{
  m_iconPanel = iconLabel(bar, QStringLiteral("Εικονίδιο κατάστασης"));
  m_textPanel = new QLabel(bar);
  m_textPanel->setFixedWidth(250);
  m_textPanel->setAccessibleName(QStringLiteral("Κατάσταση"));
  m_progressPanel = new QProgressBar(bar);
  m_progressPanel->setFixedWidth(100);
  m_progressPanel->setMaximumHeight(16);
  m_progressPanel->setRange(0, 100);
  m_progressPanel->setTextVisible(false);
  m_progressPanel->setAccessibleName(QStringLiteral("Πρόοδος ελέγχου"));
  m_savedPanel = iconLabel(bar, QStringLiteral("Αποθήκευση προγράμματος"));
  bar->addWidget(m_iconPanel);
  bar->addWidget(m_textPanel);
  bar->addWidget(m_progressPanel);
  bar->addWidget(m_savedPanel);
  // m_saved is set to false first, so that setSaved(true) gets past its early return and draws the
  // saved icon.
  setProgress(0, false);
  m_saved = false;
  setSaved(true);
}

void StatusPanels::setIcon(int icon)
{
  m_icon = icon;
  showIcon(m_iconPanel, IconFileFor(icon));
}

void StatusPanels::setText(const QString& text)
{
  m_textPanel->setText(text);
}
QString StatusPanels::text() const
{
  return m_textPanel->text();
}
int StatusPanels::progress() const
{
  return m_progressPanel->value();
}

// The check runs without returning to the event loop, so each step is
// painted at once.
void StatusPanels::setProgress(int percent, bool atWork)
{
  m_progressPanel->setValue(percent);
  // The style is redone only when atWork changes, including the first call while the property is
  // still unset. unpolish and polish make the style sheet's atWork selectors see the new value.
  const QVariant shown = m_progressPanel->property("atWork");
  if (!shown.isValid() || shown.toBool() != atWork) {
    m_progressPanel->setProperty("atWork", atWork);
    m_progressPanel->style()->unpolish(m_progressPanel);
    m_progressPanel->style()->polish(m_progressPanel);
  }
  m_progressPanel->repaint();
}

void StatusPanels::setSaved(bool saved)
{
  // A repeated call with the same state changes nothing.
  if (saved == m_saved) return;
  m_saved = saved;
  showIcon(m_savedPanel,
           saved ? QStringLiteral(":/icons/saved.svg") : QStringLiteral(":/icons/modified.svg"));
  m_savedPanel->setToolTip(saved ? QStringLiteral("Το πρόγραμμα είναι αποθηκευμένο.")
                                 : QStringLiteral("Το πρόγραμμα έχει αλλαγές που δεν έχουν αποθηκευθεί."));
  // Screen readers get the same text as the tooltip.
  m_savedPanel->setAccessibleDescription(m_savedPanel->toolTip());
}

}  // namespace kyps::ide
