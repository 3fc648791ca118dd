/*
 * Adds an options button at the end of a tool bar and lets the user hide or show the bar's command
 * buttons through a check-box dialog built on first request. The constructor takes a snapshot of
 * the bar's command actions in m_buttons, which fixes their original order. Hiding removes an
 * action from the bar; showing reinserts it according to that order. The bar's current action list
 * is the only record of what is shown, and isShown reads it directly.
 */
#include "ide/widgets/tool_bar_options.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace kyps::ide {

ToolBarOptions* AddToolBarOptions(QToolBar* bar)
{
  return new ToolBarOptions(bar);
}

// Buttons that carry a command can be hidden; separators and embedded
// controls (the speed bar) stay where they are.
ToolBarOptions::ToolBarOptions(QToolBar* bar) : QObject(bar), m_bar(bar)
{
  // Separators and widget actions are left out, so they can never be hidden and never serve as
  // insertion anchors.
  for (QAction* a : bar->actions())
    if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a)) m_buttons.append(a);
  auto* menu = new QMenu(QStringLiteral("Επιλογές"), bar);
  m_customise = menu->addAction(QStringLiteral("Προσαρμογή"));
  connect(m_customise, &QAction::triggered, this, [this] {
    customiseDialog()->show();
    m_dialog->raise();
  });
  auto* button = new QToolButton(bar);
  button->setObjectName(QStringLiteral("ToolBarOptions"));
  button->setText(QStringLiteral("»"));
  button->setToolTip(QStringLiteral("Επιλογές"));
  button->setAccessibleName(QStringLiteral("Επιλογές"));
  button->setAutoRaise(true);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(menu);
  // Added after the snapshot, so the options button is never hideable. It is also the fallback
  // anchor that keeps restored buttons to its left.
  m_options = bar->addWidget(button);
}

bool ToolBarOptions::isShown(QAction* button) const
{
  return m_bar->actions().contains(button);
}

// A hidden button leaves the bar; shown again, it goes back before the first
// button that follows it in the original order and is on the bar.
void ToolBarOptions::setShown(QAction* button, bool shown)
{
  // Returns without change for an action not in the snapshot or one already in the wanted state.
  if (shown == isShown(button) || !m_buttons.contains(button)) return;
  if (!shown) {
    m_bar->removeAction(button);
    return;
  }
  QAction* before = m_options;
  const QList<QAction*> onBar = m_bar->actions();
  // Example: with order A, B, C and both B and C hidden, showing B finds C absent, so B is
  // inserted just before the options button.
  for (qsizetype i = m_buttons.indexOf(button) + 1; i < m_buttons.size(); ++i)
    if (onBar.contains(m_buttons[i])) {
      before = m_buttons[i];
      break;
    }
  m_bar->insertAction(before, button);
}

QDialog* ToolBarOptions::customiseDialog()
{
  if (m_dialog) return m_dialog;
  m_dialog = new QDialog(m_bar->window(), Qt::Dialog | Qt::WindowCloseButtonHint);
  m_dialog->setWindowTitle(QStringLiteral("Προσαρμογή: %1").arg(m_bar->windowTitle()));
  auto* layout = new QVBoxLayout(m_dialog);
  for (QAction* a : m_buttons) {
    // Prefers the short button text. The ampersands of access keys are stripped so the check box
    // shows the caption plainly.
    QString caption = a->iconText().isEmpty() ? a->text() : a->iconText();
    caption.remove(QLatin1Char('&'));
    auto* box = new QCheckBox(caption, m_dialog);
    box->setIcon(a->icon());
    // The initial check state is read from the bar when the dialog is first built.
    box->setChecked(isShown(a));
    connect(box, &QCheckBox::toggled, this, [this, a](bool on) { setShown(a, on); });
    layout->addWidget(box);
  }
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, m_dialog);
  close->button(QDialogButtonBox::Close)->setText(QStringLiteral("Κλείσιμο"));
  // Closing hides the dialog rather than deleting it, so the next Προσαρμογή shows the same one
  // with the same boxes.
  connect(close, &QDialogButtonBox::rejected, m_dialog, &QDialog::hide);
  layout->addWidget(close);
  return m_dialog;
}

}  // namespace kyps::ide
