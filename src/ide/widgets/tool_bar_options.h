#pragma once
// The options menu that every tool bar of the window carries at its end,
// "Επιλογές", with "Προσαρμογή": a window that shows or hides each of the
// bar's buttons. The menu items keep their commands either way.
#include <QList>
#include <QObject>

class QAction;
class QDialog;
class QToolBar;

namespace kyps::ide {

class ToolBarOptions;

// Adds the options button to the bar; the bar owns what it adds.
ToolBarOptions* AddToolBarOptions(QToolBar* bar);

class ToolBarOptions : public QObject {
  Q_OBJECT

 public:
  explicit ToolBarOptions(QToolBar* bar);

  QAction* optionsAction() const { return m_options; }
  QAction* customiseAction() const { return m_customise; }
  // The bar's own buttons in their order, shown or not.
  const QList<QAction*>& buttons() const { return m_buttons; }
  bool isShown(QAction* button) const;
  void setShown(QAction* button, bool shown);
  // The "Προσαρμογή" window, made when first asked for.
  QDialog* customiseDialog();

 private:
  QToolBar* m_bar;
  QList<QAction*> m_buttons;
  QAction* m_options = nullptr;
  QAction* m_customise = nullptr;
  QDialog* m_dialog = nullptr;
};

}  // namespace kyps::ide
