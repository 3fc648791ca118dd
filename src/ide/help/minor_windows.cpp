/*
 * Owns the small windows hung on the main window and connects their commands. The constructor
 * enables the help, about and appearance actions, makes the help window's paper follow the theme
 * now and at every themeChanged, hides the site and online-example commands, adds options to every
 * tool bar and puts the diagnostic page in the bottom pager behind a hidden tab.
 */
#include "ide/help/minor_windows.h"

#include <QAction>
#include <QShortcut>
#include <QTabWidget>

#include "ide/help/about_window.h"
#include "ide/help/appearance_window.h"
#include "ide/help/debug_page.h"
#include "ide/help/help_window.h"
#include "ide/run/variables_view.h"
#include "ide/widgets/tool_bar_options.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/main_window.h"

namespace kyps::ide {

MinorWindows::MinorWindows(MainWindow& window, HelpWindow& help)
    : QObject(&window),
      m_window(window),
      m_help(help),
      m_appearance(new AppearanceWindow(&window)),
      m_about(new AboutWindow(&window)),
      m_debug(new DebugPage(&window))
{
  const Commands& c = window.commands();
  // Each wired action is marked, enabled and connected to its slot, with this object as the
  // connection's context.
  auto wire = [this](QAction* action, auto slot) {
    MarkWired(action);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, slot);
  };
  wire(c.help, [this] { m_help.showHelpPage(HelpPage::General); });
  wire(c.about, [this] { m_about->present(); });
  wire(c.appearanceWindow, [this] { m_appearance->present(); });
  connect(m_about, &AboutWindow::guideWanted, this, [this] { m_help.showHelpPage(HelpPage::General); });
  connect(m_appearance, &AppearanceWindow::themeChosen, this, &MinorWindows::chooseTheme);
  connect(&window, &MainWindow::themeChanged, this, [this](Theme t) { m_help.setDark(ColorsOf(t).dark); });
  // Sets the paper once here, since themeChanged only fires on later changes.
  m_help.setDark(ColorsOf(window.theme()).dark);

  // The program has no web site of its own to visit.
  c.site->setVisible(false);
  c.onlineExamples->setVisible(false);

  for (CaptionToolBar* bar : window.toolBars()) m_barOptions.append(AddToolBarOptions(bar));
  addDebugPage();
}

void MinorWindows::addDebugPage()
{
  QTabWidget* pager = m_window.bottomPager();
  const int index = pager->addTab(m_debug, QStringLiteral("Debug"));
  // The tab exists from the start but stays hidden until the shortcut shows it.
  pager->setTabVisible(index, false);
  auto* reveal = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_D), &m_window);
  // Each press toggles the tab; when the tab comes into view it also becomes the current page.
  connect(reveal, &QShortcut::activated, this, [pager, index] {
    const bool shown = !pager->isTabVisible(index);
    pager->setTabVisible(index, shown);
    if (shown) pager->setCurrentIndex(index);
  });
}

// The same look as the cycling button gives, and the grids repainted; the
// speed stays as it is.
void MinorWindows::chooseTheme(Theme theme)
{
  m_window.setTheme(theme);
  // The variables grid is repainted so its colours follow the new theme; the view may be absent.
  if (VariablesView* variables = m_window.variables()) variables->viewport()->update();
  m_appearance->raise();
}

}  // namespace kyps::ide
