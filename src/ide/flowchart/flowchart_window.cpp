/*
 * A tool window around one ChartScene and one ChartView. showChart takes a chart to draw, a
 * separate "picture" chart from which SVG is written, and the program's source lines for the
 * status bar. Block moves and text edits in the scene are mirrored by block index into the picture
 * through the blockShifted and blockTextEdited signals, so saved or copied SVG follows the edits;
 * bitmaps, PDF and printing render the scene itself. Toolbar actions drive zoom, locking,
 * selection, clipboard copies, saving and printing. Hovering over a block fills the three-part
 * status bar and re-emits its source line number.
 */
#include "ide/flowchart/flowchart_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGraphicsItem>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "core/text/charclass.h"
#include "flowchart/svg_writer.h"
#include "ide/editor/editor_text.h"
#include "ide/files/dialogs.h"
#include "ide/flowchart/chart_scene.h"
#include "ide/flowchart/chart_view.h"

namespace kyps::ide {
namespace {

// The lock action's caption doubles as its state: the toggle compares the current text with
// kLocked.
const QString kLocked = QStringLiteral("Κλειδωμένο");
const QString kUnlocked = QStringLiteral("Ξεκλειδωμένο");

QAction* Button(QObject* parent, const QString& caption, const QString& hint, const char* icon)
{
  // Icons come from the ":/icons/" resource prefix; the same hint serves as tooltip and status
  // tip.
  auto* a = new QAction(QIcon(QStringLiteral(":/icons/") + QLatin1String(icon)), caption, parent);
  a->setToolTip(hint);
  a->setStatusTip(hint);
  return a;
}

}  // namespace

FlowchartWindow::FlowchartWindow(Dialogs& dialogs, QWidget* mainWindow)
    : QMainWindow(mainWindow, Qt::Tool), m_dialogs(dialogs)
{
  setWindowTitle(QStringLiteral("Διάγραμμα ροής"));
  setObjectName(QStringLiteral("TDiagramForm"));
  m_scene = new ChartScene(this);
  m_view = new ChartView(m_scene, this);
  m_view->setAccessibleName(QStringLiteral("Διάγραμμα ροής"));
  setCentralWidget(m_view);
  createActions();
  createToolBar();
  createStatusBar();
  resize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  connect(m_view, &ChartView::zoomChanged, this, &FlowchartWindow::showZoom);
  connect(m_scene, &ChartScene::entered, this, &FlowchartWindow::enterEntry);
  connect(m_scene, &ChartScene::left, this, &FlowchartWindow::leaveBlock);
  connect(m_scene, &ChartScene::blockTextEdited, this, [this](int index, const QByteArray& text) {
    const flowchart::BlockId id{index};
    // Edits are copied into the picture only when it has a block with the same index.
    if (m_picture.diagram.has(id)) m_picture.diagram.block(id).text = text.toStdString();
  });
  connect(m_scene, &ChartScene::blockShifted, this, [this](int index, int dx, int dy) {
    const flowchart::BlockId id{index};
    if (!m_picture.diagram.has(id)) return;
    // The shift is added rather than the position copied, so the picture's block moves by the same
    // amount from its own coordinates.
    m_picture.diagram.block(id).left += dx;
    m_picture.diagram.block(id).top += dy;
  });
}

FlowchartWindow::~FlowchartWindow() = default;

const flowchart::TextMetrics& FlowchartWindow::metrics() const
{
  return m_scene->metrics();
}

void FlowchartWindow::createActions()
{
  FlowchartActions& a = m_actions;
  a.copyVector = Button(this, QStringLiteral("Αντιγραφή στο Πρόχειρο ως εικόνα μεταβλητού μεγέθους"),
                        QStringLiteral("Αντιγραφή στο Πρόχειρο ως διανυσματική εικόνα"), "copy_vector.svg");
  a.copyBitmap = Button(this, QStringLiteral("Αντιγραφή στο Πρόχειρο ως εικόνα  σταθερού μεγέθους"),
                        QStringLiteral("Αντιγραφή στο Πρόχειρο ως απλή εικόνα "), "copy_bitmap.svg");
  a.lock = Button(this, kLocked, kLocked, "lock.svg");
  a.selectAll =
      Button(this, QStringLiteral("Επιλογή όλων"), QStringLiteral("Επιλογή όλων"), "select_all.svg");
  a.normalSize =
      Button(this, QStringLiteral("Κανονικό μέγεθος"), QStringLiteral("Κανονικό μέγεθος"), "zoom_normal.svg");
  a.zoomOut = Button(this, QStringLiteral("Σμίκρυνση"), QStringLiteral("Σμίκρυνση"), "zoom_out.svg");
  a.zoomIn = Button(this, QStringLiteral("Μεγέθυνση"), QStringLiteral("Μεγέθυνση"), "zoom_in.svg");
  a.fitChart = Button(this, QStringLiteral("Αυτόματη προσαρμογή μεγέθους"),
                      QStringLiteral("Αυτόματη προσαρμογή μεγέθους"), "fit_all.svg");
  a.fitWidth = Button(this, QStringLiteral("Αυτόματη προσαρμογή πλάτους"),
                      QStringLiteral("Αυτόματη προσαρμογή πλάτους"), "fit_width.svg");
  a.saveSvg = new QAction(QStringLiteral("Εικόνα SVG..."), this);
  a.savePng = new QAction(QStringLiteral("Εικόνα PNG (100%)..."), this);
  a.savePng2 = new QAction(QStringLiteral("Εικόνα PNG (200%)..."), this);
  a.savePng3 = new QAction(QStringLiteral("Εικόνα PNG (300%)..."), this);
  a.savePdf = new QAction(QStringLiteral("Έγγραφο PDF..."), this);
  a.printFitted = new QAction(QStringLiteral("Εκτύπωση σε μία σελίδα..."), this);
  a.printPages =
      new QAction(QStringLiteral("Εκτύπωση σε φυσικό μέγεθος, σε όσες σελίδες χρειάζονται..."), this);

  // Keys for every button, within this window.
  a.copyVector->setShortcut(QKeySequence::Copy);
  a.copyBitmap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  a.lock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  a.selectAll->setShortcut(QKeySequence::SelectAll);
  a.normalSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  a.zoomOut->setShortcut(QKeySequence::ZoomOut);
  a.zoomIn->setShortcut(QKeySequence::ZoomIn);
  a.fitChart->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  a.fitWidth->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  a.saveSvg->setShortcut(QKeySequence::Save);
  a.printFitted->setShortcut(QKeySequence::Print);
  // The menu-only actions are added to the window itself so that their shortcuts work while their
  // menus are closed.
  for (QAction* action :
       {a.saveSvg, a.savePng, a.savePng2, a.savePng3, a.savePdf, a.printFitted, a.printPages})
    addAction(action);

  connect(a.copyVector, &QAction::triggered, this, [this] { copyPicture(true); });
  connect(a.copyBitmap, &QAction::triggered, this, [this] { copyPicture(false); });
  // While the caption reads locked this unlocks, and the other way round.
  connect(a.lock, &QAction::triggered, this, [this] { setLocked(m_actions.lock->text() != kLocked); });
  connect(a.selectAll, &QAction::triggered, this, [this] {
    // Items without the selectable flag, such as the unit titles, are skipped.
    for (QGraphicsItem* item : m_scene->items())
      if (item->flags() & QGraphicsItem::ItemIsSelectable) item->setSelected(true);
  });
  connect(a.normalSize, &QAction::triggered, this, [this] { m_view->setZoom(100); });
  connect(a.zoomOut, &QAction::triggered, m_view, &ChartView::zoomOut);
  connect(a.zoomIn, &QAction::triggered, m_view, &ChartView::zoomIn);
  connect(a.fitChart, &QAction::triggered, this, &FlowchartWindow::fitChart);
  connect(a.fitWidth, &QAction::triggered, this, &FlowchartWindow::fitWidth);
  connect(a.saveSvg, &QAction::triggered, this, [this] { saveAs(QStringLiteral("svg"), 1.0); });
  connect(a.savePng, &QAction::triggered, this, [this] { saveAs(QStringLiteral("png"), 1.0); });
  connect(a.savePng2, &QAction::triggered, this, [this] { saveAs(QStringLiteral("png"), 2.0); });
  connect(a.savePng3, &QAction::triggered, this, [this] { saveAs(QStringLiteral("png"), 3.0); });
  connect(a.savePdf, &QAction::triggered, this, [this] { saveAs(QStringLiteral("pdf"), 1.0); });
  connect(a.printFitted, &QAction::triggered, this, [this] { printChart(PrintLayout::FitToPage); });
  connect(a.printPages, &QAction::triggered, this, [this] { printChart(PrintLayout::Pages); });
}

void FlowchartWindow::createToolBar()
{
  const FlowchartActions& a = m_actions;
  QToolBar* bar = addToolBar(QStringLiteral("Διάγραμμα ροής"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addActions({a.copyVector, a.copyBitmap});
  bar->addSeparator();
  bar->addActions({a.lock, a.selectAll});
  bar->addSeparator();
  bar->addActions({a.normalSize, a.zoomOut, a.zoomIn});
  m_zoomBox = new QComboBox(bar);
  m_zoomBox->setObjectName(QStringLiteral("DgrZoomSelector1"));
  // Typed zoom values are accepted, but NoInsert keeps them out of the preset list.
  m_zoomBox->setEditable(true);
  m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
  m_zoomBox->setToolTip(QStringLiteral("Μεγέθυνση"));
  m_zoomBox->setAccessibleName(QStringLiteral("Μεγέθυνση"));
  for (int percent : {10, 25, 50, 75, 100, 150, 200, 300, 400})
    m_zoomBox->addItem(QString::number(percent) + QLatin1Char('%'));
  m_zoomBox->setCurrentText(QStringLiteral("100%"));
  // Both picking a preset and finishing typed text go through applyZoomBox.
  connect(m_zoomBox, &QComboBox::textActivated, this, &FlowchartWindow::applyZoomBox);
  connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, &FlowchartWindow::applyZoomBox);
  bar->addWidget(m_zoomBox);
  bar->addActions({a.fitChart, a.fitWidth});
  bar->addSeparator();

  auto* save = new QToolButton(bar);
  save->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
  save->setToolTip(QStringLiteral("Αποθήκευση του διαγράμματος ως εικόνας ή εγγράφου PDF"));
  save->setAccessibleName(QStringLiteral("Αποθήκευση ως"));
  // InstantPopup opens the menu on the first click instead of needing a separate arrow.
  save->setPopupMode(QToolButton::InstantPopup);
  auto* saveMenu = new QMenu(save);
  saveMenu->addActions({a.saveSvg, a.savePng, a.savePng2, a.savePng3, a.savePdf});
  save->setMenu(saveMenu);
  bar->addWidget(save);
  auto* print = new QToolButton(bar);
  print->setIcon(QIcon(QStringLiteral(":/icons/print.svg")));
  print->setToolTip(QStringLiteral("Εκτύπωση του διαγράμματος, με προεπισκόπηση"));
  print->setAccessibleName(QStringLiteral("Εκτύπωση"));
  print->setPopupMode(QToolButton::InstantPopup);
  auto* printMenu = new QMenu(print);
  printMenu->addActions({a.printFitted, a.printPages});
  print->setMenu(printMenu);
  bar->addWidget(print);
}

void FlowchartWindow::createStatusBar()
{
  m_statusIcon = new QLabel(this);
  m_statusIcon->setFixedWidth(22);
  m_statusLine = new QLabel(this);
  m_statusLine->setTextFormat(Qt::PlainText);
  m_statusLine->setFixedWidth(50);
  m_statusText = new QLabel(this);
  m_statusText->setTextFormat(Qt::PlainText);
  m_statusText->setMinimumWidth(50);
  statusBar()->addWidget(m_statusIcon);
  statusBar()->addWidget(m_statusLine);
  // The source-text label takes the stretch, so it grows with the window while the icon and line
  // labels keep their widths.
  statusBar()->addWidget(m_statusText, 1);
}

void FlowchartWindow::showChart(flowchart::Flowchart chart, flowchart::Flowchart picture, Lines lines)
{
  // The status is cleared first, because its entry numbers refer to the chart about to be
  // replaced.
  leaveBlock();
  m_picture = std::move(picture);
  m_lines = std::move(lines);
  m_scene->setChart(std::move(chart));
  setLocked(true);
  show();
  raise();
  // fitWidth runs after show() so that zoomToFit reads the viewport at its shown size.
  fitWidth();
}

void FlowchartWindow::setLocked(bool locked)
{
  const QString& caption = locked ? kLocked : kUnlocked;
  m_actions.lock->setText(caption);
  m_actions.lock->setToolTip(caption);
  m_actions.lock->setIcon(
      QIcon(locked ? QStringLiteral(":/icons/lock.svg") : QStringLiteral(":/icons/unlock.svg")));
  m_view->setLocked(locked);
}

// Both fits measure from the sheet's top-left corner to 60 pixels beyond the
// objects; the width fit takes the visible height as the chart's height.
void FlowchartWindow::fitChart()
{
  const QRectF objects = m_scene->objectsRect();
  // Example: an 800×600 viewport with objects ending at (1540, 840) gives min(800/1600, 600/900),
  // which is 50 %.
  m_view->setZoom(m_view->zoomToFit(objects.right() + 60, objects.bottom() + 60));
}

void FlowchartWindow::fitWidth()
{
  const QRectF objects = m_scene->objectsRect();
  // Because the height term is h / (h + 60), a 600-pixel viewport caps this fit at 90 % whatever
  // the chart's width.
  m_view->setZoom(m_view->zoomToFit(objects.right() + 60, m_view->viewport()->height() + 60));
}

void FlowchartWindow::showZoom(int percent)
{
  // Keeps the box text in step with the view, including after zoom changes from the keyboard or
  // wheel.
  m_zoomBox->setCurrentText(QString::number(percent) + QLatin1Char('%'));
}

void FlowchartWindow::applyZoomBox()
{
  // "150", "150%" and " 150 % " all give 150. Text that is not a number, or a value of 0 or less,
  // puts the current zoom back in the box.
  QString text = m_zoomBox->currentText().trimmed();
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool ok = false;
  const int percent = text.trimmed().toInt(&ok);
  if (ok && percent > 0)
    m_view->setZoom(percent);
  else
    showZoom(m_view->zoom());
}

void FlowchartWindow::enterEntry(int entry)
{
  const flowchart::BlockList& list = m_scene->chart().blocks;
  // Entries out of range (including the -1 of jump nodes) and loop entries leave the status bar as
  // it was.
  if (entry < 0 || entry >= static_cast<int>(list.size())) return;
  const flowchart::Tblock& e = list[static_cast<size_t>(entry)];
  if (e.Kind == flowchart::EntryKind::Loop) return;
  const int n = std::abs(e.Line);
  m_statusIcon->setPixmap(QIcon(QStringLiteral(":/icons/flowchart.svg")).pixmap(16, 16));
  m_statusLine->setText(QStringLiteral("Γραμμή ") + QString::number(n));
  const flowchart::Diagram& d = m_scene->chart().diagram;
  // For a ΓΙΑ block whose text contains " <;> ", a fixed notice takes the place of the source
  // line.
  if (e.Kind == flowchart::EntryKind::For && d.has(e.Block) &&
      d.block(e.Block).text.find(" <;> ") != Text::npos)
    m_statusText->setText(QStringLiteral(
        "Η σχέση δεν είναι γνωστή γιατί το πρόσημο του βήματος της ΓΙΑ καθορίζεται κατά την εκτέλεση."));
  else
    m_statusText->setText(n >= 1 && n <= static_cast<int>(m_lines.size())
                              ? FromEngine(Trim(m_lines[static_cast<size_t>(n - 1)]))
                              : QString());
  // The line label is sized at 9 pixels per character, so a label of 9 characters is 81 wide.
  m_statusLine->setFixedWidth(9 * static_cast<int>(m_statusLine->text().size()));
  emit lineEntered(n);
}

void FlowchartWindow::leaveBlock()
{
  m_statusIcon->clear();
  m_statusLine->clear();
  m_statusText->clear();
  emit lineLeft();
}

void FlowchartWindow::closeEvent(QCloseEvent* e)
{
  // The close is accepted; the status is cleared and hidden() tells listeners the window has gone.
  e->accept();
  leaveBlock();
  emit hidden();
}

void FlowchartWindow::showRunLine(int line)
{
  m_scene->markLine(line);
}

QString FlowchartWindow::statusText(int panel) const
{
  // Panel 1 is the line-number label; any other panel number gives the source text.
  return panel == 1 ? m_statusLine->text() : m_statusText->text();
}

bool FlowchartWindow::statusIconShown() const
{
  // The icon counts as shown only while a pixmap is set, which enterEntry does and leaveBlock
  // undoes.
  return !m_statusIcon->pixmap().isNull();
}

int FlowchartWindow::lineTextPanelWidth() const
{
  return m_statusLine->width();
}

QByteArray FlowchartWindow::svg() const
{
  // Written from the picture diagram, not the scene's, so it carries the edits mirrored through
  // the signals.
  return QByteArray::fromStdString(flowchart::WriteSvg(m_picture.diagram));
}

// Pictures are taken at 100 %, which the window then shows.
void FlowchartWindow::copyPicture(bool vector)
{
  // The zoom box is set directly as well, because setZoom emits zoomChanged only when the zoom
  // actually changes. The clipboard takes ownership of the mime data.
  m_view->setZoom(100);
  showZoom(100);
  QApplication::clipboard()->setMimeData(vector ? VectorPicture(*m_scene, svg()) : BitmapPicture(*m_scene));
}

bool FlowchartWindow::saveTo(const QString& path, double scale)
{
  QByteArray bytes;
  // The format follows the extension, ignoring case; any other extension is written as PNG at the
  // given scale.
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    bytes = svg();
  } else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    bytes = ChartPdf(*m_scene);
  } else {
    return ChartImage(*m_scene, scale).save(path, "PNG");
  }
  QFile file(path);
  // Success needs the file to open, every byte to be written and the flush to succeed.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

void FlowchartWindow::saveAs(const QString& suffix, double scale)
{
  static const QHash<QString, QString> filters = {
      {QStringLiteral("svg"), QStringLiteral("Εικόνες SVG (*.svg)")},
      {QStringLiteral("png"), QStringLiteral("Εικόνες PNG (*.png)")},
      {QStringLiteral("pdf"), QStringLiteral("Έγγραφα PDF (*.pdf)")},
  };
  // Without a picture name, a default name with the format's suffix is offered.
  const QString name = (m_pictureName.isEmpty() ? QStringLiteral("Διάγραμμα ροής") : m_pictureName) +
                       QLatin1Char('.') + suffix;
  const QString path = m_dialogs.saveFileName(
      {QStringLiteral("Αποθήκευση διαγράμματος ροής"), filters.value(suffix), suffix}, name);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  if (!saveTo(path, scale))
    m_dialogs.showMessage(QStringLiteral("Διάγραμμα ροής"),
                          QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου ") + path,
                          MessageIcon::Error);
}

void FlowchartWindow::printChart(PrintLayout layout)
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Διάγραμμα ροής"));
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(QStringLiteral("Προεπισκόπηση εκτύπωσης"));
  // The preview emits paintRequested whenever it needs pages, and each time the scene is printed
  // again with the chosen layout; the returned page count is not used.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this, layout](QPrinter* p) { PrintChart(*m_scene, *p, layout); });
  preview.exec();
}

}  // namespace kyps::ide
