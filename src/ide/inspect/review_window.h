#pragma once
// The window "Ανασκόπηση εκτέλεσης": the trace table of the last run as a
// page, its HTML source, saving it as a web page and printing it.
#include <QPrinter>
#include <QWidget>

#include "core/session.h"

class QAction;
class QPlainTextEdit;
class QTabWidget;
class QTextBrowser;

namespace kyps::ide {

class Dialogs;

class ReviewWindow : public QWidget {
  Q_OBJECT

 public:
  ReviewWindow(Session& session, Dialogs& dialogs, QWidget* parent);

  // Builds the page from the trace (asking first when it is large) and shows
  // the window; false when nothing was built.
  bool generate();
  // Another program: the page is emptied and the window hidden.
  void clearPage();

  // "Αποθήκευση": asks for a file; false when nothing was written.
  bool save();
  void print();
  void printPreview();
  void pageSetup();

  QTextBrowser* view() const { return m_view; }
  QPlainTextEdit* source() const { return m_source; }
  QTabWidget* pages() const { return m_pages; }
  QAction* conditions() const { return m_conditions; }
  QAction* output() const { return m_output; }
  QAction* statements() const { return m_statements; }
  const QString& html() const { return m_html; }

 private:
  bool build();
  bool writeFile(const QString& path);

  Session& m_session;
  Dialogs& m_dialogs;
  QTabWidget* m_pages = nullptr;
  QTextBrowser* m_view = nullptr;
  QPlainTextEdit* m_source = nullptr;
  QAction* m_conditions = nullptr;
  QAction* m_output = nullptr;
  QAction* m_statements = nullptr;
  Text m_page;  // as the engine built it
  QString m_html;
  QPrinter m_printer;
};

}  // namespace kyps::ide
