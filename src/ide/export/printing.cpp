/*
 * Prints the program's web page through Qt's print, preview and page setup dialogs, laying the
 * HTML out in a QTextDocument each time a command prints. One QPrinter member carries the layout
 * chosen in page setup into the dialogs and into direct printing. Every command first checks that
 * the system has a printer, and runs the preparation hook only then.
 */
#include "ide/export/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTextDocument>

#include "ide/files/dialogs.h"

namespace kyps::ide {

std::unique_ptr<QTextDocument> PrintDocument(const QString& page)
{
  auto document = std::make_unique<QTextDocument>();
  document->setHtml(page);
  return document;
}

PrintCommands::PrintCommands(QWidget* parent, Dialogs& dialogs, std::function<QString(bool)> page)
    : m_parent(parent), m_dialogs(dialogs), m_page(std::move(page))
{
}

bool PrintCommands::printerReady()
{
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    // With no printer the hook is skipped, so the window keeps its full-screen view and only the
    // error message appears.
    if (m_prepare) m_prepare();
    return true;
  }
  m_dialogs.showMessage(QStringLiteral("Σφάλμα"), QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής.   "),
                        MessageIcon::Error);
  return false;
}

void PrintCommands::printTo(QPrinter& printer)
{
  // The page is built anew at each print with the current numbering choice, so it shows the
  // editor's text at that moment.
  PrintDocument(m_page(m_lineNumbers))->print(&printer);
}

void PrintCommands::printWithDialog()
{
  if (!printerReady()) return;
  QPrintDialog dialog(&m_printer, m_parent);
  dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
  if (dialog.exec() == QDialog::Accepted) printTo(m_printer);
}

void PrintCommands::printNow()
{
  if (!printerReady()) return;
  QPrinter printer(QPrinterInfo::defaultPrinter());
  // Direct printing goes to the default printer but keeps the page layout chosen in page setup.
  printer.setPageLayout(m_printer.pageLayout());
  printTo(printer);
}

void PrintCommands::preview()
{
  if (!printerReady()) return;
  // The document is laid out once and reused for every repaint the preview asks for. The lambda
  // holds it by reference, which stays valid because dialog.exec runs inside this scope.
  const std::unique_ptr<QTextDocument> document = PrintDocument(m_page(m_lineNumbers));
  QPrintPreviewDialog dialog(&m_printer, m_parent);
  dialog.setWindowTitle(QStringLiteral("Προεπισκόπηση εκτύπωσης"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&document](QPrinter* printer) { document->print(printer); });
  dialog.exec();
}

void PrintCommands::pageSetup()
{
  if (!printerReady()) return;
  QPageSetupDialog dialog(&m_printer, m_parent);
  dialog.setWindowTitle(QStringLiteral("Διαμόρφωση σελίδας"));
  dialog.exec();
}

}  // namespace kyps::ide
