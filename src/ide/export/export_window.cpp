/*
 * Shows the program's web page in a tool window with two tabs: a read-only, HTML-coloured source
 * view and a rich-text preview. fill asks the page source for the page, numbered when the popup's
 * numbering item is checked, puts it in the source view and copies it to the clipboard.
 * writePreview renders whatever the source view holds, so the preview always follows the last
 * fill. Showing the window, exporting again while it is visible and toggling numbering all refill;
 * switching to the preview tab only re-renders.
 */
#include "ide/export/export_window.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"
#include "ide/export/program_page.h"
#include "ide/widgets/code_font.h"

namespace kyps::ide {
namespace {

// The source's colours: element names navy, attributes olive, values in
// double quotes blue, in single quotes the desktop's colour, markup teal,
// comments silver italic.
QsciLexerHTML* htmlLexer(QObject* parent, const QFont& font)
{
  // In QScintilla, style -1 in setFont and setPaper applies to every style at once, so the italic
  // comment font must be set after it or it would be overwritten.
  auto* lexer = new QsciLexerHTML(parent);
  lexer->setDefaultFont(font);
  lexer->setFont(font, -1);
  lexer->setPaper(Qt::white, -1);
  const QColor navy(0x00, 0x00, 0x80), olive(0x80, 0x80, 0x00), teal(0x00, 0x80, 0x80);
  for (int style : {QsciLexerHTML::Tag, QsciLexerHTML::UnknownTag}) lexer->setColor(navy, style);
  for (int style : {QsciLexerHTML::Attribute, QsciLexerHTML::UnknownAttribute}) lexer->setColor(olive, style);
  lexer->setColor(Qt::blue, QsciLexerHTML::HTMLDoubleQuotedString);
  lexer->setColor(QPalette().color(QPalette::WindowText), QsciLexerHTML::HTMLSingleQuotedString);
  lexer->setColor(teal, QsciLexerHTML::OtherInTag);
  lexer->setColor(teal, QsciLexerHTML::Entity);
  QFont italic = font;
  italic.setItalic(true);
  lexer->setColor(QColor(0xC0, 0xC0, 0xC0), QsciLexerHTML::HTMLComment);
  lexer->setFont(italic, QsciLexerHTML::HTMLComment);
  return lexer;
}

}  // namespace

ExportWindow::ExportWindow(PageSource page, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_page(std::move(page))
{
  setObjectName(QStringLiteral("HTMLForm"));
  setWindowTitle(QStringLiteral("Εξαγωγή ως ιστοσελίδα"));
  resize(700, 500);
  m_pager = new QTabWidget(this);
  m_pager->setObjectName(QStringLiteral("Pager"));
  m_pager->addTab(setupSource(), QStringLiteral("Κώδικας HTML "));
  m_preview = new QTextBrowser(this);
  m_preview->setObjectName(QStringLiteral("PageBrowser"));
  m_preview->setToolTip(QStringLiteral("Προεπισκόπηση ιστοσελίδας"));
  m_preview->setOpenExternalLinks(true);
  m_pager->addTab(m_preview, QStringLiteral("Προεπισκόπηση  ιστοσελίδας "));
  // Index 1 is the preview tab added just above, and it is rendered again from the source view
  // each time it becomes current.
  connect(m_pager, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 1) writePreview();
  });
  auto* status = new QStatusBar(this);
  // The status bar carries only this fixed message, which holds because every fill copies the page
  // to the clipboard.
  status->addWidget(new QLabel(QStringLiteral("Ο κώδικας HTML αντιγράφηκε στο Πρόχειρο."), status));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_pager, 1);
  layout->addWidget(status);
}

QWidget* ExportWindow::setupSource()
{
  m_source = new QsciScintilla(this);
  m_source->setObjectName(QStringLiteral("HTMLmemo"));
  m_source->setUtf8(true);
  m_source->setLexer(htmlLexer(m_source, CodeFont(10)));
  m_source->setTabWidth(4);
  m_source->setCaretLineVisible(false);
  m_source->setFolding(QsciScintilla::NoFoldStyle);
  m_source->setMarginWidth(0, 0);
  m_source->setMarginWidth(1, 0);
  // Undo collection is off, since the view's text is only ever replaced whole by fill.
  m_source->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0L);
  m_source->setReadOnly(true);
  // A custom context menu replaces the editor's own, offering the copy, select-all and numbering
  // items built below.
  m_source->setContextMenuPolicy(Qt::CustomContextMenu);

  m_popup = new QMenu(this);
  m_copy = m_popup->addAction(QStringLiteral("Αντιγραφή"));
  m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(m_copy, &QAction::triggered, m_source, &QsciScintilla::copy);
  QAction* selectAll = m_popup->addAction(QStringLiteral("Επιλογή όλων"));
  selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(selectAll, &QAction::triggered, m_source, [this] { m_source->selectAll(); });
  m_lineNumbers = m_popup->addAction(QStringLiteral("Αρίθμηση γραμμών στην ιστοσελίδα"));
  m_lineNumbers->setCheckable(true);
  // Toggling numbering regenerates the page from the editor rather than editing the source shown
  // here.
  connect(m_lineNumbers, &QAction::toggled, this, &ExportWindow::lineNumbersToggled);
  connect(m_source, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // Copy is enabled only when the selection holds more than blanks, checked again each time the
    // menu opens.
    m_copy->setEnabled(!IsBlank(m_source->selectedText()));
    m_popup->popup(m_source->mapToGlobal(p));
  });
  return m_source;
}

// The page goes into the source view (ending in its empty last line) and onto the clipboard.
void ExportWindow::fill()
{
  const QString page = m_page(m_lineNumbers->isChecked());
  // Scintilla refuses changes while read-only, so the flag is lifted only around setText and the
  // view stays closed to typing.
  m_source->setReadOnly(false);
  m_source->setText(page);
  m_source->setReadOnly(true);
  CopyPageToClipboard(page);
}

void ExportWindow::writePreview()
{
  m_preview->setHtml(m_source->text());
}

void ExportWindow::lineNumbersToggled(bool)
{
  // The old preview is cleared first, so the previous numbering is never left on screen. It is
  // rewritten at once only when its tab is showing; otherwise the tab switch renders it.
  m_preview->clear();
  fill();
  if (m_pager->currentIndex() == 1) writePreview();
}

void ExportWindow::exportProgram()
{
  // A window that is already visible gets no new showEvent, so here it refills, re-renders and
  // comes to the front itself. A hidden window is only shown, and showEvent does the filling.
  if (isVisible()) {
    fill();
    writePreview();
    raise();
    activateWindow();
    return;
  }
  show();
}

// Shown: the first page, the page of the current text as the numbering item says.
void ExportWindow::showEvent(QShowEvent* e)
{
  QWidget::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; those keep the current tab and contents.
  if (e->spontaneous()) return;
  if (parentWidget()) {
    // Centred on the available area of the parent's screen: for an area of 1920x1040 at the origin
    // and a 700x500 window, 959,519 minus 349,249 puts the top-left at 610,270.
    const QRect screen = parentWidget()->screen()->availableGeometry();
    move(screen.center() - rect().center());
  }
  // Each show from the application starts on the source tab with an emptied preview, then fills
  // and renders the preview although its tab is hidden.
  m_pager->setCurrentIndex(0);
  m_preview->clear();
  fill();
  writePreview();
}

}  // namespace kyps::ide
