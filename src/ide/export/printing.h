#pragma once
// Printing the program: its web page, numbered as the "Αριθμοί γραμμών" item
// says, printed as a browser prints it. The clipboard is left alone.
#include <QPrinter>
#include <functional>

class QTextDocument;
class QWidget;

namespace kyps::ide {

class Dialogs;

// The page laid out for printing.
std::unique_ptr<QTextDocument> PrintDocument(const QString& page);

class PrintCommands {
 public:
  // page(numbered): the page of the program editor's current text.
  PrintCommands(QWidget* parent, Dialogs& dialogs, std::function<QString(bool numbered)> page);

  // Runs once the printer is known to be there: the window leaves its full-screen view.
  void setPreparation(std::function<void()> prepare) { m_prepare = std::move(prepare); }
  void setLineNumbers(bool on) { m_lineNumbers = on; }
  bool lineNumbers() const { return m_lineNumbers; }

  void printWithDialog();  // "Εκτύπωση...": the print dialog, which can also save a PDF
  void printNow();         // the tool button: the default printer, no questions
  void preview();
  void pageSetup();
  // The page on the given printer (a PDF file in tests and from the dialog).
  void printTo(QPrinter& printer);

 private:
  // False, after the message, when the system has no printer.
  bool printerReady();

  QWidget* m_parent;
  Dialogs& m_dialogs;
  std::function<QString(bool)> m_page;
  std::function<void()> m_prepare;
  bool m_lineNumbers = true;
  QPrinter m_printer;  // keeps the page setup from one command to the next
};

}  // namespace kyps::ide
