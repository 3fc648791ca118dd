/*
 * Builds the execution review from the session's trace and shows it in a tool window with two
 * tabs: the rendered page in a text browser and the same HTML as read-only plain text. generate
 * asks first when the trace is large, then calls build. build reads the three check actions into
 * ReviewOptions, makes the page with CreatePT and keeps it twice: as engine Text in m_page, which
 * saving uses, and as a QString in m_html, which the tabs show. Toggling any check action, or the
 * refresh action, rebuilds the page. Printing, preview and page setup all share m_printer, so
 * settings chosen in one carry over to the others.
 */
#include "ide/inspect/review_window.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSaveFile>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ide/files/dialogs.h"
#include "ide/files/file_format.h"
#include "inspect/review_file.h"
#include "inspect/review_page.h"

namespace kyps::ide {
namespace {

QString shown(const Text& text)
{
  return QString::fromStdString(toUtf8(text));
}

const FileDialogKind& saveDialog()
{
  // Built once on first use and shared by every call; save passes it to the file dialog and also
  // reuses its title for the overwrite question.
  static const FileDialogKind kind{QStringLiteral("Αποθήκευση ανασκόπησης εκτέλεσης"),
                                   QStringLiteral("Ιστοσελίδες (*.htm)"), QStringLiteral("htm")};
  return kind;
}

}  // namespace

ReviewWindow::ReviewWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_session(session), m_dialogs(dialogs)
{
  setObjectName(QStringLiteral("TPinakasTimwnForm"));
  setWindowTitle(QStringLiteral("Ανασκόπηση εκτέλεσης"));
  resize(760, 520);

  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* saveAction = bar->addAction(QStringLiteral("Αποθήκευση"), this, &ReviewWindow::save);
  saveAction->setObjectName(QStringLiteral("Apothikeusi_tb"));
  auto* printMenu = new QMenu(this);
  printMenu->addAction(QStringLiteral("Εκτύπωση..."), this, &ReviewWindow::print);
  printMenu->addAction(QStringLiteral("Προεπισκόπηση εκτύπωσης..."), this, &ReviewWindow::printPreview);
  printMenu->addAction(QStringLiteral("Διαμόρφωση σελίδας..."), this, &ReviewWindow::pageSetup);
  QAction* printAction = bar->addAction(QStringLiteral("Εκτύπωση"), this, &ReviewWindow::printPreview);
  printAction->setObjectName(QStringLiteral("Ektyposi_tb"));
  printAction->setMenu(printMenu);
  bar->addSeparator();
  // Each toggle starts checked, so the first build includes conditions, output and statements, and
  // any later change rebuilds the page at once. The lambda captures bar by reference, which holds
  // because it is only called inside this constructor.
  auto toggle = [&](const char* caption) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this] { build(); });
    return a;
  };
  m_conditions = toggle("Συνθήκες");
  m_output = toggle("Οθόνη");
  m_statements = toggle("Εντολές");
  bar->addSeparator();
  QAction* refresh = bar->addAction(QStringLiteral("Ανανέωση"), this, [this] { build(); });

  m_pages = new QTabWidget(this);
  m_view = new QTextBrowser(m_pages);
  m_view->setObjectName(QStringLiteral("PinakasTimwn"));
  // With link opening off, a click on a link in the page does not navigate the browser away from
  // the review.
  m_view->setOpenLinks(false);
  m_source = new QPlainTextEdit(m_pages);
  m_source->setObjectName(QStringLiteral("HTMLmemo"));
  m_source->setReadOnly(true);
  m_source->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_pages->addTab(m_view, QStringLiteral("Κανονική προβολή"));
  m_pages->addTab(m_source, QStringLiteral("Κώδικας HTML"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(m_pages, 1);

  // Every button has a key of its own, inside this window only.
  const std::pair<QAction*, QKeySequence> keys[] = {
      {saveAction, QKeySequence(Qt::CTRL | Qt::Key_S)},  {printAction, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {m_conditions, QKeySequence(Qt::ALT | Qt::Key_1)}, {m_output, QKeySequence(Qt::ALT | Qt::Key_2)},
      {m_statements, QKeySequence(Qt::ALT | Qt::Key_3)}, {refresh, QKeySequence(Qt::Key_F5)}};
  // WidgetWithChildrenShortcut limits each key to this window and its children, so keys pressed
  // elsewhere in the application do not reach these actions.
  for (const auto& [action, key] : keys) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
}

bool ReviewWindow::generate()
{
  // The user is asked only when ReviewNeedsQuestion judges the trace size against the columns;
  // answering no returns false and leaves the window as it was.
  if (ReviewNeedsQuestion(m_session.trace.size(), ReviewColumns(m_session)) &&
      !m_dialogs.askYesNo(shown(ReviewQuestionTitle()), shown(ReviewQuestionText()),
                          MessageIcon::Information))
    return false;
  // A page refused as too large also ends here, before the window is shown.
  if (!build()) return false;
  show();
  raise();
  activateWindow();
  m_view->setFocus();
  return true;
}

bool ReviewWindow::build()
{
  // The rendered tab is made current on every rebuild, including rebuilds caused by a toggle.
  m_pages->setCurrentIndex(0);
  ReviewOptions options;
  options.conditions = m_conditions->isChecked();
  options.output = m_output->isChecked();
  options.statements = m_statements->isChecked();
  const ReviewPage page = CreatePT(m_session, options);
  // A page that is too large is reported, and the previous page stays in both tabs, because m_page
  // and m_html are replaced only after this check.
  if (page.tooLarge) {
    m_dialogs.showMessage(QStringLiteral("Ανασκόπηση εκτέλεσης"), shown(ReviewTooLargeText()),
                          MessageIcon::Information);
    return false;
  }
  m_page = page.html;
  m_html = shown(m_page);
  m_view->setHtml(m_html);
  m_source->setPlainText(m_html);
  return true;
}

void ReviewWindow::clearPage()
{
  m_html.clear();
  m_page.clear();
  m_view->clear();
  m_source->clear();
  hide();
}

bool ReviewWindow::save()
{
  // Loops so that declining to overwrite an existing file brings the file dialog back. An empty
  // name from the dialog ends the save with false.
  for (;;) {
    const QString chosen = m_dialogs.saveFileName(saveDialog(), {});
    if (chosen.isEmpty()) return false;
    // A name with no suffix gets .htm, so notes becomes notes.htm, while notes.txt is kept as
    // given.
    const QString path = QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".htm") : chosen;
    // A read-only target ends the save with an error instead of offering the dialog again.
    if (IsReadOnlyFile(path)) {
      m_dialogs.showMessage(QStringLiteral("Σφάλμα"),
                            QStringLiteral("Το αρχείο αυτό είναι μόνο για ανάγνωση."), MessageIcon::Error);
      return false;
    }
    if (QFileInfo::exists(path) &&
        !m_dialogs.askYesNo(
            saveDialog().title,
            QStringLiteral("Το αρχείο «%1» υπάρχει ήδη.\nΝα αντικατασταθεί;").arg(QFileInfo(path).fileName()),
            MessageIcon::Question))
      continue;
    return writeFile(path);
  }
}

// Through a temporary file, so that a failed write leaves the old file whole.
bool ReviewWindow::writeFile(const QString& path)
{
  const std::string bytes = ReviewFileBytes(m_page);
  QSaveFile file(path);
  // The checks short-circuit. A failed open, a short write or a device error skips commit, and the
  // uncommitted QSaveFile discards its temporary file, so the message shows the error text of the
  // step that failed.
  const bool written =
      file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
      file.error() == QFileDevice::NoError && file.commit();
  if (!written)
    m_dialogs.showMessage(QStringLiteral("Σφάλμα"),
                          QStringLiteral("Δεν ήταν δυνατή η αποθήκευση στο αρχείο\n%1\n\n(%2)")
                              .arg(QDir::toNativeSeparators(path), file.errorString()),
                          MessageIcon::Error);
  return written;
}

void ReviewWindow::print()
{
  QPrintDialog dialog(&m_printer, this);
  // Prints the browser's document, so the rendered page goes to the printer rather than the HTML
  // source.
  if (dialog.exec() == QDialog::Accepted) m_view->document()->print(&m_printer);
}

void ReviewWindow::printPreview()
{
  QPrintPreviewDialog dialog(&m_printer, this);
  // The preview calls this slot each time it needs its pages drawn, and each time they come from
  // the same rendered document.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* p) { m_view->document()->print(p); });
  dialog.exec();
}

void ReviewWindow::pageSetup()
{
  QPageSetupDialog dialog(&m_printer, this);
  dialog.exec();
}

}  // namespace kyps::ide
