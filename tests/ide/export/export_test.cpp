// The export window, the clipboard and printing.
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "ide/export/export_commands.h"
#include "ide/export/export_window.h"
#include "ide/export/printing.h"
#include "ide/export/program_page.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

// Builds QStrings from the UTF-8 literals of this file, which hold Greek text and symbols.
QString u(const char* utf8)
{
  return QString::fromUtf8(utf8);
}

// The comment line holds an entity-like "&copy" and a bare web address, so the tests can see
// escaping in the HTML source and link-making in the preview.
const char* kProgram =
    "ΠΡΟΓΡΑΜΜΑ Α\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: x\n"
    "ΑΡΧΗ\n"
    "  x <-- 1 ! &copy www.example.org\n"
    "  ΓΡΑΨΕ x\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";

QString programOf(int lines)
{
  QStringList text{u("ΠΡΟΓΡΑΜΜΑ Α"), u("ΑΡΧΗ")};
  while (text.size() < lines - 1) text << u("  ΓΡΑΨΕ %1").arg(text.size() + 1);
  text << u("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  return text.join(QLatin1Char('\n'));
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Export opens on the HTML source tab. The same page goes to the clipboard as plain text and,
  // after a UTF-8 meta tag, as HTML.
  void exportShowsSourceAndPreviewAndCopiesBothForms()
  {
    WindowFixture f;
    f.code().setEditorText(u(kProgram));
    f.c().exportWeb->trigger();
    ExportWindow* w = f.w().exportCommands().exportWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), u("Εξαγωγή ως ιστοσελίδα"));
    QCOMPARE(w->pager()->tabText(0), u("Κώδικας HTML "));
    QCOMPARE(w->pager()->tabText(1), u("Προεπισκόπηση  ιστοσελίδας "));
    QCOMPARE(w->pager()->currentIndex(), 0);

    const QString page = ProgramPage(f.code(), false);
    QCOMPARE(w->source()->text(), page);
    QVERIFY(w->source()->isReadOnly());
    QCOMPARE(w->source()->lines(), 4 + 7 + 6);  // the view ends with an empty line
    // The page's font follows the editor's. "<" and "&" are escaped, so the source shows "&lt;"
    // and "&amp;copy".
    QVERIFY(page.contains(u("font-family:") + f.code().fontFamily() + u(", monospace;")));
    QVERIFY(page.contains(u("x &lt;-- 1 ")));
    QVERIFY(page.contains(u("&amp;copy")));

    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(clip->text(), page);
    QVERIFY(clip->hasHtml());
    QVERIFY(clip->html().startsWith(u("<meta charset=\"utf-8\">")));
    QVERIFY(clip->html().endsWith(page));

    w->pager()->setCurrentIndex(1);
    const QString shown = w->preview()->toPlainText();
    // The preview renders the escaped text back to what was typed and turns the address into a
    // link.
    QVERIFY2(shown.contains(u("x <-- 1 ! &copy www.example.org")), qPrintable(shown));
    QVERIFY(w->preview()->toHtml().contains(u("href=\"www.example.org\"")));
  }

  void lineNumberingItem()
  {
    WindowFixture f;
    f.code().setEditorText(u(kProgram));
    f.c().exportWeb->trigger();
    ExportWindow* w = f.w().exportCommands().exportWindow();
    QAction* numbers = w->lineNumbersItem();
    QVERIFY(!numbers->isChecked());
    QCOMPARE(numbers->text(), u("Αρίθμηση γραμμών στην ιστοσελίδα"));

    // Checking the item renumbers both the source, where each number ends a FONT run, and the
    // preview.
    numbers->trigger();
    QVERIFY(w->source()->text().contains(u("  1.  </FONT>")));
    QVERIFY(w->source()->text().contains(u("  7.  </FONT>")));
    w->pager()->setCurrentIndex(1);
    QVERIFY(w->preview()->toPlainText().contains(u("\n  1.  ΠΡΟΓΡΑΜΜΑ Α\n  2.  ΜΕΤΑΒΛΗΤΕΣ\n")));

    // Shown again while checked, the window numbers its page at once.
    w->hide();
    f.c().exportWeb->trigger();
    // Showing the window again returns it to the source tab.
    QCOMPARE(w->pager()->currentIndex(), 0);
    QVERIFY(w->source()->text().contains(u("  1.  </FONT>")));

    numbers->trigger();
    QVERIFY(!w->source()->text().contains(u("  1.  </FONT>")));
    w->pager()->setCurrentIndex(1);
    QVERIFY(w->preview()->toPlainText().contains(u("\nΠΡΟΓΡΑΜΜΑ Α\nΜΕΤΑΒΛΗΤΕΣ\n")));
  }

  // The first popup item, copy, is enabled only while the source has a selection; the second item
  // selects all. The menu is hidden after each request so that the next request opens it afresh.
  void popupCopyNeedsASelection()
  {
    WindowFixture f;
    f.code().setEditorText(u(kProgram));
    f.c().exportWeb->trigger();
    ExportWindow* w = f.w().exportCommands().exportWindow();
    QStringList items;
    for (QAction* a : w->popupMenu()->actions()) items << a->text();
    QCOMPARE(items, (QStringList{u("Αντιγραφή"), u("Επιλογή όλων"), u("Αρίθμηση γραμμών στην ιστοσελίδα")}));
    emit w->source()->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!w->popupMenu()->actions().at(0)->isEnabled());
    w->popupMenu()->hide();
    w->popupMenu()->actions().at(1)->trigger();
    emit w->source()->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(w->popupMenu()->actions().at(0)->isEnabled());
    w->popupMenu()->hide();
  }

  // The print goes to a PDF file that is read back with the pdftotext tool, which must be on the
  // PATH. Line numbering is on by default, and printing must not touch the text put on the
  // clipboard.
  void printedPdfHoldsTheNumberedProgramAndLeavesTheClipboard()
  {
    WindowFixture f;
    f.code().setEditorText(programOf(120));
    QGuiApplication::clipboard()->setText(u("μια παράγραφος"));
    QVERIFY(f.c().printLineNumbers->isChecked());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.path(QStringLiteral("program.pdf")));
    f.w().exportCommands().printing().printTo(printer);
    QCOMPARE(QGuiApplication::clipboard()->text(), u("μια παράγραφος"));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), f.path(QStringLiteral("program.pdf")), QStringLiteral("-")});
    // Fails rather than hangs if the tool takes more than 30 seconds.
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The text's own spacing is the PDF reader's guess; numbers and lines are not.
    for (const QString& line : {u("1\\.\\s+ΠΡΟΓΡΑΜΜΑ Α"), u("9\\.\\s+ΓΡΑΨΕ 9"), u("10\\.\\s+ΓΡΑΨΕ 10"),
                                u("100\\.\\s+ΓΡΑΨΕ 100"), u("120\\.\\s+ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ")}) {
      // Anchoring each pattern to a whole line checks that each number sits beside its own program
      // line, not merely somewhere on the page.
      const QRegularExpression pattern(u("^\\s*") + line + u("$"), QRegularExpression::MultilineOption);
      QVERIFY2(text.contains(pattern), qPrintable(line + u("\n---\n") + text.left(400)));
    }

    // Unchecked, the print has no numbers.
    f.c().printLineNumbers->trigger();
    // The second print overwrites the same PDF, so the check reads only the unnumbered output.
    f.w().exportCommands().printing().printTo(printer);
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), f.path(QStringLiteral("program.pdf")), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    QVERIFY(!QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(u("1.  ΠΡΟΓΡΑΜΜΑ")));
  }

  // Runs only where no printer is installed. All four print commands stay enabled, but each only
  // reports the missing printer, leaving the full-screen console, the export window and the
  // clipboard as they were.
  void noPrinterShowsOnlyTheMessage()
  {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this system has a printer");
    WindowFixture f;
    f.code().setEditorText(u(kProgram));
    QGuiApplication::clipboard()->setText(u("κείμενο"));
    f.w().setFullScreenConsole(true);
    for (QAction* command : {f.c().print, f.c().printNow, f.c().printPreview, f.c().pageSetup}) {
      QVERIFY(command->isEnabled());
      command->trigger();
    }
    QCOMPARE(f.dialogs->asked(QStringLiteral("message")),
             QStringList(4, u("Σφάλμα|Δεν υπάρχει εγκατεστημένος εκτυπωτής.   ")));
    QVERIFY(f.w().isFullScreenConsole());
    QVERIFY(!f.w().exportCommands().exportWindow()->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), u("κείμενο"));
  }

  // Export and immediate printing are enabled only while the editor holds text.
  void commandsFollowTheProgramText()
  {
    WindowFixture f;
    f.code().setEditorText({});
    QVERIFY(!f.c().exportWeb->isEnabled());
    QVERIFY(!f.c().printNow->isEnabled());
    f.code().setEditorText(u(kProgram));
    QVERIFY(f.c().exportWeb->isEnabled());
    QVERIFY(f.c().printNow->isEnabled());
    QVERIFY(f.c().printMenu->menuAction()->isEnabled());
  }
};

// Unlike the guiless form, this gives the widgets, clipboard and printer used here a full
// application.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
