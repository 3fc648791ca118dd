#pragma once
// "Εμφάνιση": seven sample tool bars, each drawn in one of the window's
// looks, with a button "Επιλογή" that chooses it. A click on the panel
// around them closes the window.
#include <QWidget>
#include <array>

#include "ide/window/themes.h"

class QPushButton;

namespace kyps::ide {

class AppearanceWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AppearanceWindow(QWidget* parent);

  void present();
  QPushButton* chooseButton(Theme theme) const { return m_choose[static_cast<size_t>(theme)]; }

 signals:
  void themeChosen(Theme theme);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::array<QPushButton*, kThemeCount> m_choose{};
  bool m_placed = false;
};

}  // namespace kyps::ide
