#pragma once
// The export window: the program's web page as source and as a preview. Every
// filling puts the page on the clipboard, as the status bar says.
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QTabWidget;
class QTextBrowser;
class QsciScintilla;

namespace kyps::ide {

class ExportWindow : public QWidget {
  Q_OBJECT

 public:
  // page(numbered): the page of the program editor's current text.
  using PageSource = std::function<QString(bool numbered)>;
  ExportWindow(PageSource page, QWidget* parent);

  // The export command: fill, preview, show.
  void exportProgram();

  QTabWidget* pager() const { return m_pager; }
  QsciScintilla* source() const { return m_source; }
  QTextBrowser* preview() const { return m_preview; }
  QAction* lineNumbersItem() const { return m_lineNumbers; }
  QMenu* popupMenu() const { return m_popup; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* setupSource();
  void fill();
  void writePreview();
  void lineNumbersToggled(bool checked);

  PageSource m_page;
  QTabWidget* m_pager = nullptr;
  QsciScintilla* m_source = nullptr;
  QTextBrowser* m_preview = nullptr;
  QMenu* m_popup = nullptr;
  QAction* m_copy = nullptr;
  QAction* m_lineNumbers = nullptr;
};

}  // namespace kyps::ide
