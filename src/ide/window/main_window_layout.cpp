// The regions of the main window and their splitters.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ide/editor/code_editor.h"
#include "ide/run/console_view.h"
#include "ide/run/variables_model.h"
#include "ide/run/variables_panel.h"
#include "ide/run/variables_view.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/main_window.h"
#include "ide/window/menus.h"
#include "ide/window/message_pane.h"
#include "ide/window/splitter_limits.h"

namespace kyps::ide {
namespace {

// Builds an empty table (no rows) with one column per header, the row-number header hidden and the
// last column stretched to the table's width. The object name is read as Latin-1 and the
// accessible name as UTF-8, so Greek text goes only in the second.
QTableWidget* grid(QWidget* parent, const char* name, const char* accessibleName, const QStringList& headers)
{
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setAccessibleName(QString::fromUtf8(accessibleName));
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// Creates an empty template list, named the same way as grid: a Latin-1 object name and a UTF-8
// accessible name.
QListWidget* templateList(QWidget* parent, const char* name, const char* accessibleName)
{
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setAccessibleName(QString::fromUtf8(accessibleName));
  return list;
}

}  // namespace

// Builds the central area. The code editor and the side pane share VerSplitter, which sits above
// the bottom panel in HorSplitter. A stacked widget holds that tree at index 0 and an empty
// full-screen holder at index 1, so the view can be switched without tearing the splitters down.
// setupRightPanel and setupBottomPanel run before setupSplitterLimits because they create
// m_smallSplitter and m_bottomPager.
void MainWindow::setupLayout()
{
  m_code = new CodeEditor(this);
  m_code->setObjectName(QStringLiteral("Code"));
  m_code->setAccessibleName(QStringLiteral("Πρόγραμμα"));

  m_verSplitter = new QSplitter(Qt::Horizontal, this);
  m_verSplitter->setObjectName(QStringLiteral("VerSplitter"));
  m_verSplitter->addWidget(m_code);
  m_verSplitter->addWidget(setupRightPanel());
  // Only the editor takes extra width when the window grows; the side pane keeps its size.
  m_verSplitter->setStretchFactor(0, 1);
  m_verSplitter->setStretchFactor(1, 0);
  // Neither side can be dragged down to nothing.
  m_verSplitter->setChildrenCollapsible(false);

  m_horSplitter = new QSplitter(Qt::Vertical, this);
  m_horSplitter->setObjectName(QStringLiteral("HorSplitter"));
  m_horSplitter->addWidget(m_verSplitter);
  m_horSplitter->addWidget(setupBottomPanel());
  // Likewise for height: the bottom panel keeps its height and the upper row takes the rest.
  m_horSplitter->setStretchFactor(0, 1);
  m_horSplitter->setStretchFactor(1, 0);
  m_horSplitter->setChildrenCollapsible(false);

  m_fullScreenHolder = new QWidget(this);
  m_fullScreenHolder->setAccessibleName(QStringLiteral("Οθόνη σε πλήρη προβολή"));
  auto* holderLayout = new QVBoxLayout(m_fullScreenHolder);
  // No margins, so a widget placed in the holder fills the whole page.
  holderLayout->setContentsMargins(0, 0, 0, 0);

  m_views = new QStackedWidget(this);
  m_views->addWidget(m_horSplitter);
  m_views->addWidget(m_fullScreenHolder);
  setCentralWidget(m_views);

  // Starting sizes: the side pane is 220 wide and the bottom panel uses the remembered
  // m_bottomHeight. The other part gets the rest of the window's current size.
  m_verSplitter->setSizes({width() - 220, 220});
  m_horSplitter->setSizes({height() - m_bottomHeight, m_bottomHeight});
  // The limits are connected last, once all three splitters exist.
  setupSplitterLimits();
}

QWidget* MainWindow::setupRightPanel()
{
  // The side pane is a tab widget with its tabs on the right edge. It holds the template lists
  // and, under the second tab, the variables panel above the watch table.
  m_rightPager = new QTabWidget(this);
  m_rightPager->setObjectName(QStringLiteral("RightPager"));
  m_rightPager->setAccessibleName(QStringLiteral("Πλευρικό πλαίσιο"));
  m_rightPager->setTabPosition(QTabWidget::East);
  m_rightPager->setMinimumHeight(250);

  auto* templates = new QTabWidget(m_rightPager);
  templates->setObjectName(QStringLiteral("EisagogiInternPager"));
  templates->setAccessibleName(QStringLiteral("Εισαγωγή"));
  templates->addTab(templateList(templates, "DomesCodeList", "Δομές"), QStringLiteral("Δομές"));
  templates->addTab(templateList(templates, "EntolesCodeList", "Εντολές"), QStringLiteral("Εντολές"));
  // Opens on the second list, Εντολές.
  templates->setCurrentIndex(1);

  m_smallSplitter = new QSplitter(Qt::Vertical, m_rightPager);
  m_smallSplitter->setObjectName(QStringLiteral("SmallSplitter"));
  // The variables panel is index 0 of the small splitter and the watch panel is index 1, the size
  // that LimitWatchPanel bounds.
  m_variables = new VariablesPanel(m_session, m_smallSplitter);
  auto* watchPanel = new QWidget(m_smallSplitter);
  watchPanel->setObjectName(QStringLiteral("ExprPanel"));
  watchPanel->setAccessibleName(QStringLiteral("Παρακολούθηση εκφράσεων"));
  m_watches = grid(watchPanel, "ExprTable", "Εκφράσεις προς παρακολούθηση",
                   {QStringLiteral("Έκφραση"), QStringLiteral("Τιμή"), QStringLiteral("Τύπος")});
  // The expression and value columns get fixed starting widths; the type column stretches.
  m_watches->setColumnWidth(0, 90);
  m_watches->setColumnWidth(1, 60);
  auto* autoEvaluate = new QCheckBox(QStringLiteral("Αυτόματα"), watchPanel);
  autoEvaluate->setObjectName(QStringLiteral("AutoApotimisi"));
  autoEvaluate->setToolTip(QStringLiteral("Αυτόματη ενημέρωση κατά την εκτέλεση"));
  // Both watch controls start disabled.
  autoEvaluate->setEnabled(false);
  auto* evaluate = new QPushButton(QStringLiteral("Αποτίμηση"), watchPanel);
  evaluate->setObjectName(QStringLiteral("Apotimisi"));
  evaluate->setToolTip(QStringLiteral("Υπολογισμός όλων των εκφράσεων"));
  evaluate->setEnabled(false);
  auto* controls = new QHBoxLayout;
  controls->addWidget(autoEvaluate);
  controls->addStretch();
  controls->addWidget(evaluate);
  auto* watchLayout = new QVBoxLayout(watchPanel);
  // The only margin is two pixels below the buttons.
  watchLayout->setContentsMargins(0, 0, 0, 2);
  watchLayout->setSpacing(2);
  watchLayout->addWidget(m_watches, 1);
  watchLayout->addLayout(controls);
  m_smallSplitter->setChildrenCollapsible(false);
  // Starting heights are 300 for the variables and 160 for the watches.
  m_smallSplitter->setSizes({300, 160});

  m_rightPager->addTab(templates, QStringLiteral("Εισαγωγή"));
  m_rightPager->addTab(m_smallSplitter, QStringLiteral("Παρακολούθηση"));
  // The pane opens on the watch tab.
  m_rightPager->setCurrentIndex(1);
  return m_rightPager;
}

QWidget* MainWindow::setupBottomPanel()
{
  // The bottom panel holds messages, console and data in that tab order, with its tabs along the
  // bottom edge. Its minimum height is the same constant that LimitBottomPanel raises a drag to.
  m_messages = new MessagePane(this);
  m_bottomPager = new QTabWidget(this);
  m_bottomPager->setObjectName(QStringLiteral("BottomPager"));
  m_bottomPager->setAccessibleName(QStringLiteral("Κάτω πλαίσιο"));
  m_bottomPager->setTabPosition(QTabWidget::South);
  m_bottomPager->setMinimumHeight(kBottomPanelMinimum);
  m_bottomPager->addTab(m_messages, QStringLiteral("Μηνύματα"));
  m_bottomPager->addTab(setupConsolePage(), QStringLiteral("Οθόνη"));
  m_bottomPager->addTab(setupDataPage(), QStringLiteral("Δεδομένα"));
  // The tab at kDataPage starts disabled.
  m_bottomPager->setTabEnabled(kDataPage, false);
  return m_bottomPager;
}

QWidget* MainWindow::setupConsolePage()
{
  // The console view takes all the width. The OK button sits at its bottom right and starts
  // hidden.
  m_consolePage = new QWidget(this);
  m_console = new ConsoleView(m_session, m_consolePage);
  m_enterKey = new QPushButton(QStringLiteral("OK"), m_consolePage);
  m_enterKey->setObjectName(QStringLiteral("EnterKey"));
  m_enterKey->hide();
  auto* layout = new QHBoxLayout(m_consolePage);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_console, 1);
  layout->addWidget(m_enterKey, 0, Qt::AlignBottom);
  return m_consolePage;
}

QWidget* MainWindow::setupDataPage()
{
  // The data page places a vertical bar with the open and save data actions to the left of a
  // second CodeEditor that holds the data text.
  auto* page = new QWidget(this);
  // The page itself carries both actions, as well as the bar.
  page->addActions({m_commands.openData, m_commands.saveData});
  auto* bar = new QToolBar(QStringLiteral("Δεδομένα"), page);
  bar->setObjectName(QStringLiteral("DataToolBar"));
  bar->setAccessibleName(QStringLiteral("Αρχείο δεδομένων"));
  bar->setOrientation(Qt::Vertical);
  bar->setIconSize(QSize(20, 20));
  bar->addActions({m_commands.openData, m_commands.saveData});
  bar->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right-click on the bar shows the window's pop-up menu at the click point. Because a new menu
  // is built on every request, WA_DeleteOnClose frees each one after it closes.
  connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& p) {
    QMenu* menu = createPopupMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(bar->mapToGlobal(p));
  });
  // The buttons take focus by Tab but not by click, so clicking one leaves focus where it was.
  for (QAction* action : bar->actions())
    if (QWidget* button = bar->widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
  // Object names go on the generated buttons. widgetForAction returns null for an action that is
  // not on the bar, and the name is then skipped.
  if (QWidget* b = bar->widgetForAction(m_commands.openData)) b->setObjectName(QStringLiteral("OpenData_tb"));
  if (QWidget* b = bar->widgetForAction(m_commands.saveData)) b->setObjectName(QStringLiteral("SaveData_tb"));
  m_data = new CodeEditor(page);
  m_data->setObjectName(QStringLiteral("Data"));
  m_data->setAccessibleName(QStringLiteral("Δεδομένα"));
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(m_data, 1);
  return page;
}

// At start the side pane shows a variable's name, a value of 12 characters
// and its type side by side; the columns fit their contents once a run fills
// them. The user's splitter position is never changed after this.
void MainWindow::fitSidePane()
{
  const VariablesView* table = variables();
  const QFontMetrics metrics(table->font());
  // Example: if the style reports a focus margin of 1, each sample column gets its text width plus
  // 10.
  const int cellPadding = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 8;
  // Starts from the width of the kFixed column, then adds the name, value and type samples.
  int columns = table->columnWidth(VariablesModel::kFixed);
  for (const char* sample : {"Αποτέλεσμα", "'Νικόλαος Π'", "ΧΑΡΑΚΤΗΡΕΣ"})
    columns += metrics.horizontalAdvance(QString::fromUtf8(sample)) + cellPadding;
  const int around = m_rightPager->width() - table->viewport()->width();  // tabs, frames, scroll bar
  // The two sizes are summed so that the editor gets exactly what the pane gives up.
  const QList<int> sizes = m_verSplitter->sizes();
  const int total = sizes[0] + sizes[1];
  // Room for the vertical scroll bar is added. LimitRightPanel then keeps the result between 200
  // and half the window.
  const int pane =
      LimitRightPanel(width(), columns + around + table->verticalScrollBar()->sizeHint().width());
  m_verSplitter->setSizes({total - pane, pane});
}

void MainWindow::setupSplitterLimits()
{
  // Drags of the bottom panel pass through LimitBottomPanel, and a refused height puts the old one
  // back. m_bottomHeight keeps the last accepted height, which is the fallback for the next
  // refusal. Example: in a window 600 high, a drag to 350 leaves 250 above, which is not more than
  // 310, so the previous height returns.
  connect(m_horSplitter, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = m_horSplitter->sizes();
    const int total = sizes[0] + sizes[1];
    const int bottom = LimitBottomPanel(height(), sizes[1], m_bottomHeight);
    if (bottom != sizes[1]) m_horSplitter->setSizes({total - bottom, bottom});
    m_bottomHeight = bottom;
  });
  // Side pane drags are clamped to between 200 and half the window, with 30 let through. The
  // editor takes the difference, so the total width stays the same.
  connect(m_verSplitter, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = m_verSplitter->sizes();
    const int right = LimitRightPanel(width(), sizes[1]);
    if (right != sizes[1]) m_verSplitter->setSizes({sizes[0] + sizes[1] - right, right});
  });
  // The watch panel may not come within 50 pixels of the splitter's top. Example: sizes 300 and
  // 160 give a total of 460; a drag of the watches to 430 is limited to 410, and the variables get
  // 50.
  connect(m_smallSplitter, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = m_smallSplitter->sizes();
    const int total = sizes[0] + sizes[1];
    const int watch = LimitWatchPanel(total, sizes[1]);
    if (watch != sizes[1]) m_smallSplitter->setSizes({total - watch, watch});
  });
}

void MainWindow::setupToolBars()
{
  // Keeps the bars and the speed slider built by BuildToolBars in members.
  const ToolBars bars = BuildToolBars(this, m_commands);
  m_runBar = bars.run;
  m_programBar = bars.program;
  m_editBar = bars.edit;
  m_toolsBar = bars.tools;
  m_speed = bars.speed;
  // When any bar turns, docks or floats, all bars are restyled; toggling the captions option does
  // the same.
  for (CaptionToolBar* bar : toolBars()) {
    connect(bar, &QToolBar::orientationChanged, this, &MainWindow::updateToolBarLook);
    connect(bar, &QToolBar::topLevelChanged, this, &MainWindow::updateToolBarLook);
  }
  connect(m_commands.toolBarCaptions, &QAction::toggled, this, &MainWindow::updateToolBarLook);
  // Called once so the bars start with the right look.
  updateToolBarLook();
}

QList<CaptionToolBar*> MainWindow::toolBars() const
{
  // Returns the four captioned bars, run bar first; the speed slider is not among them.
  return {m_runBar, m_programBar, m_editBar, m_toolsBar};
}

// On the top dock a bar shows its caption (when the option is on) and the run
// button its text; on a side dock both are hidden and the run bar narrows.
void MainWindow::updateToolBarLook()
{
  for (CaptionToolBar* bar : toolBars()) {
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    // A caption shows only on a horizontal, docked bar with the option on; a floating bar or one
    // docked at a side hides it.
    bar->setCaptionShown(horizontal && !bar->isFloating() && m_commands.toolBarCaptions->isChecked());
  }
  const bool horizontal = m_runBar->orientation() == Qt::Horizontal;
  // The run button's look follows the run bar only. qobject_cast yields null if the widget is not
  // a tool button, and then only the slider changes.
  if (auto* run = qobject_cast<QToolButton*>(m_runBar->widgetForAction(m_commands.run))) {
    run->setToolButtonStyle(horizontal ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    run->setMinimumWidth(horizontal ? 79 : 30);
  }
  // The slider lives on the run bar. It narrows with the bar and drops its ticks when the bar is
  // vertical.
  m_speed->setFixedWidth(horizontal ? 60 : 30);
  m_speed->setTickPosition(horizontal ? QSlider::TicksBelow : QSlider::NoTicks);
}

}  // namespace kyps::ide
