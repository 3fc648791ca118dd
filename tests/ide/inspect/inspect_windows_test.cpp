// The watch panel, the execution review and the array viewers in the window,
// through runs of real programs.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextBrowser>

#include "ide/inspect/array_viewer_window.h"
#include "ide/inspect/review_window.h"
#include "ide/inspect/watch_model.h"
#include "ide/inspect/watch_panel.h"
#include "ide/run/run_controller.h"
#include "ide/run/variables_view.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

const char* const kSteps =
    "ΠΡΟΓΡΑΜΜΑ Βήματα\n"          // 1
    "ΜΕΤΑΒΛΗΤΕΣ\n"                // 2
    "  ΑΚΕΡΑΙΕΣ: Χ, Π[3,3], ι\n"  // 3
    "ΑΡΧΗ\n"                      // 4
    "  Χ <-- 1\n"                 // 5
    "  Χ <-- 2\n"                 // 6
    "  Χ <-- 1\n"                 // 7
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"     // 8
    "    Π[ι, ι] <-- ι * 11\n"    // 9
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"        // 10
    "  ΔΙΑΒΑΣΕ Χ\n"               // 11
    "  ΓΡΑΨΕ Χ\n"                 // 12
    "  ΑΝ Χ > 5 ΤΟΤΕ\n"           // 13
    "    Χ <-- 0\n"               // 14
    "  ΤΕΛΟΣ_ΑΝ\n"                // 15
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";         // 16

// Reads the session's run flag, so a stopped or finished run reads false.
bool running(MainWindow& w)
{
  return w.session().run.ExecActive;
}

QString cell(WatchPanel* p, int row, int column)
{
  // Returns the display text of a watch cell. As the tests use them, column 0 is the expression, 1
  // the value and 2 the type.
  return p->model()->data(p->model()->index(row, column), Qt::DisplayRole).toString();
}

// Runs the program until ΔΙΑΒΑΣΕ waits.
void runToInput(WindowFixture& f)
{
  f.code().setEditorText(kSteps);
  f.c().run->trigger();
  // The run advances on the window's timer, so this polls until the console asks for input.
  QTRY_VERIFY(f.w().session().console.WaitingForInput);
}

}  // namespace

class InspectWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void watchPanelFollowsAnAutomaticRun()
  {
    WindowFixture f;
    WatchPanel* p = f.w().watches();
    QVERIFY(!p->evaluateButton()->isEnabled());
    p->addExpression(QStringLiteral("Χ"));
    // Runs of blanks and line breaks inside an expression collapse to single spaces, and the ends
    // are trimmed.
    p->addExpression(QStringLiteral("  ζήτα\n  + 1 "));
    QCOMPARE(cell(p, 1, 0), QStringLiteral("ζήτα + 1"));
    // With automatic passes on, the evaluate button is hidden rather than just disabled.
    p->automatic()->setChecked(true);
    QVERIFY(p->evaluateButton()->isHidden());
    runToInput(f);
    QTRY_COMPARE(cell(p, 0, 1), QStringLiteral("1"));
    QCOMPARE(p->model()->history(0), QStringList({"1", "2", "1"}));
    QCOMPARE(cell(p, 0, 2), QStringLiteral("ΑΚΕΡΑΙΑ"));
    QCOMPARE(p->model()->data(p->model()->index(0, 2), Qt::ForegroundRole).value<QBrush>().color(),
             QColor(128, 128, 128));
    // An unknown name gives an error text in the value column and paints the expression red.
    QVERIFY(cell(p, 1, 1).startsWith(QStringLiteral("Άγνωστο όνομα/τιμή")));
    QCOMPARE(p->model()->data(p->model()->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(),
             QColor(255, 0, 0));

    // The value's drop-down offers the history and changes nothing.
    p->table()->setCurrentIndex(p->model()->index(0, 1));
    // Editing the value cell opens a combo box named WatchHistory. It lists the three history
    // entries. Picking entry 1 and moving away must not overwrite the shown value.
    p->table()->edit(p->model()->index(0, 1));
    auto* box = p->table()->findChild<QComboBox*>(QStringLiteral("WatchHistory"));
    QVERIFY(box);
    QCOMPARE(box->count(), 3);
    box->setCurrentIndex(1);
    p->table()->setCurrentIndex(p->model()->index(1, 0));
    QCOMPARE(cell(p, 0, 1), QStringLiteral("1"));

    // A pass leaves alone a row whose editor is open.
    p->table()->setCurrentIndex(p->model()->index(0, 0));
    p->table()->edit(p->model()->index(0, 0));
    auto* editor = p->table()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Χ + 100"));
    // This is called directly in place of the pass the run would make after a tick. The qWait lets
    // any queued update land before the editor text is checked.
    f.w().inspectTickEnded();
    QTest::qWait(50);
    QCOMPARE(editor->text(), QStringLiteral("Χ + 100"));
    p->table()->setCurrentIndex(p->model()->index(1, 0));  // commits the edit
    QCOMPARE(cell(p, 0, 0), QStringLiteral("Χ + 100"));
    // A committed new expression has no value until the next pass. That pass gives 1 + 100 = 101
    // and appends it to the existing history.
    QCOMPARE(cell(p, 0, 1), QString());
    f.w().inspectTickEnded();
    QCOMPARE(cell(p, 0, 1), QStringLiteral("101"));
    QCOMPARE(p->model()->history(0), QStringList({"1", "2", "1", "101"}));

    // Unticked: the button again, enabled during the run with rows.
    p->automatic()->setChecked(false);
    QVERIFY(!p->evaluateButton()->isHidden());
    QVERIFY(p->evaluateButton()->isEnabled());
    // A stop empties values and histories; the expressions stay.
    f.c().stop->trigger();
    QVERIFY(!running(f.w()));
    QCOMPARE(cell(p, 0, 1), QString());
    QVERIFY(p->model()->history(0).isEmpty());
    QCOMPARE(cell(p, 0, 0), QStringLiteral("Χ + 100"));
    QVERIFY(!p->evaluateButton()->isEnabled());
  }

  // The blank row added while the run waits is dropped when the button evaluates. Χ * 10 with Χ =
  // 1 gives 10.
  void evaluateButtonAndNormalEnd()
  {
    WindowFixture f;
    WatchPanel* p = f.w().watches();
    p->addExpression(QStringLiteral("Χ * 10"));
    runToInput(f);
    p->addExpression();  // blank: the button removes it
    QVERIFY(p->evaluateButton()->isEnabled());
    p->evaluateButton()->click();
    QCOMPARE(p->model()->rowCount(), 1);
    QCOMPARE(cell(p, 0, 1), QStringLiteral("10"));
    f.w().console()->setFocus();
    // Typing 4 satisfies ΔΙΑΒΑΣΕ. Since 4 is not above 5, the run goes on to its normal end.
    QTest::keyClicks(f.w().console(), QStringLiteral("4"));
    QTest::keyClick(f.w().console(), Qt::Key_Return);
    QTRY_VERIFY(!running(f.w()));
    QCOMPARE(cell(p, 0, 1), QStringLiteral("10"));  // a normal end keeps the values
    // Another program: no value remains.
    f.dialogs->answers << Answer::No;  // the program is not saved
    f.files().newProgram();
    QCOMPARE(cell(p, 0, 1), QString());
    QVERIFY(!f.c().review->isEnabled());
  }

  // Judging by the row counts, action 0 adds a row, 1 removes one and 2 removes all. Invoking
  // aboutToShow refreshes their enabled states without showing the menu.
  void pop_upMenuOffersDeletionOnlyWithRows()
  {
    WindowFixture f;
    WatchPanel* p = f.w().watches();
    QMenu* menu = p->menu();
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 3);
    QVERIFY(!items[1]->isEnabled());
    QVERIFY(!items[2]->isEnabled());
    items[0]->trigger();
    items[0]->trigger();
    QCOMPARE(p->model()->rowCount(), 2);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QVERIFY(items[1]->isEnabled());
    items[1]->trigger();
    QCOMPARE(p->model()->rowCount(), 1);
    items[2]->trigger();
    QCOMPARE(p->model()->rowCount(), 0);
  }

  // Watch selection is enabled only while the editor has a selection. findFirst supplies one here,
  // and the selected text becomes the new expression.
  void watchSelectionFromTheProgramEditor()
  {
    WindowFixture f;
    f.code().setEditorText(kSteps);
    QMenu* popup = f.w().findChild<QMenu*>(QStringLiteral("CodePopupMenu"));
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, "aboutToShow");
    QVERIFY(!f.c().watchSelection->isEnabled());
    QVERIFY(f.code().findFirst(QStringLiteral("Π[ι, ι]"), false, true, false, true));
    QMetaObject::invokeMethod(popup, "aboutToShow");
    QVERIFY(f.c().watchSelection->isEnabled());
    f.c().watchSelection->trigger();
    QCOMPARE(cell(f.w().watches(), 0, 0), QStringLiteral("Π[ι, ι]"));
  }

  void reviewAfterARunAndAfterAStopSavedAndReopened()
  {
    WindowFixture f;
    QVERIFY(!f.c().review->isEnabled());
    runToInput(f);
    f.c().stop->trigger();
    // A stopped run still leaves something to review.
    QVERIFY(f.c().review->isEnabled());
    f.c().review->trigger();
    ReviewWindow* r = f.w().review();
    QVERIFY(r->isVisible());
    QVERIFY(r->html().contains(QStringLiteral("<b>ΠΡΟΓΡΑΜΜΑ  Βήματα</b>")));
    // 33 is the last diagonal value the loop stored before the stop.
    QVERIFY(r->view()->toPlainText().contains(QStringLiteral("33")));
    // The source pane shows the same HTML with CRLF line ends turned into LF.
    QCOMPARE(r->source()->toPlainText(),
             QString(r->html()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // A finished run, saved; the file opens to the same tables.
    f.code().setEditorText(kSteps);
    f.c().run->trigger();
    QTRY_VERIFY(f.w().session().console.WaitingForInput);
    QTest::keyClicks(f.w().console(), QStringLiteral("7"));
    QTest::keyClick(f.w().console(), Qt::Key_Return);
    QTRY_VERIFY(!running(f.w()));
    f.c().review->trigger();
    // The value typed at the prompt appears in the page's output.
    QVERIFY(r->html().contains(QStringLiteral("Fixedsys\"> 7 <br>")));
    f.write(QStringLiteral("παλιό.htm"), "old");
    // The file name is given without an extension. The saved file is read back as παλιό.htm, and
    // the one yes/no question answers the clash with the file written just before.
    f.dialogs->fileNames << f.path(QStringLiteral("παλιό"));
    f.dialogs->yesNo << true;  // replace the existing file
    QVERIFY(r->save());
    const QByteArray bytes = f.read(QStringLiteral("παλιό.htm"));
    // The file starts with a UTF-8 byte order mark. mid(3) strips it before the page is parsed
    // again.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QTextBrowser reopened;
    reopened.setHtml(QString::fromUtf8(bytes.mid(3)));
    QCOMPARE(reopened.toPlainText(), r->view()->toPlainText());
    QCOMPARE(f.dialogs->asked(QStringLiteral("yesno")).size(), 1);

    // A folder that does not exist: the failure is reported.
    f.dialogs->fileNames << f.path(QStringLiteral("λείπει/σελίδα.htm"));
    QVERIFY(!r->save());
    QVERIFY(f.dialogs->asked(QStringLiteral("message")).last().startsWith(QStringLiteral("Σφάλμα|")));

    // The toggles rebuild the page without the condition rows.
    QVERIFY(r->html().contains(QStringLiteral("Συνθήκη:")));
    // Unticking the conditions box rebuilds the HTML at once, without a separate refresh.
    r->conditions()->setChecked(false);
    QVERIFY(!r->html().contains(QStringLiteral("Συνθήκη:")));
  }

  void twoArrayViewersWhileTheRunWaits()
  {
    WindowFixture f;
    runToInput(f);
    QAction* open = f.w().variables()->arrayViewerAction();
    QVERIFY(open->isEnabled());
    // Each trigger opens one more viewer, so two triggers give two independent windows.
    open->trigger();
    open->trigger();
    QList<ArrayViewerWindow*> viewers = f.w().arrayViewers().showing();
    QCOMPARE(viewers.size(), 2);
    ArrayViewerWindow* a = viewers[0];
    ArrayViewerWindow* b = viewers[1];
    QCOMPARE(a->statusText(), QStringLiteral("Εισάγετε το όνομα και τις διαστάσεις του πίνακα."));
    a->nameEdit()->setText(QStringLiteral("Π"));
    a->rowsEdit()->setValue(3);
    a->columnsEdit()->setValue(3);
    // The title follows the name and both dimensions as they are entered.
    QCOMPARE(a->windowTitle(), QStringLiteral("Πίνακας:  Π [ 3 , 3 ]"));
    QCOMPARE(a->statusText(), QStringLiteral("Πίνακας του (υπο)προγράμματος \"Βήματα\"."));
    QAbstractItemModel* grid = a->grid()->model();
    QCOMPARE(grid->rowCount(), 3);
    // Cell (1, 1) shows Π[2,2] = 2 * 11. Off-diagonal cells were never assigned and show empty
    // text.
    QCOMPARE(grid->data(grid->index(1, 1)).toString(), QStringLiteral("22"));
    QCOMPARE(grid->data(grid->index(0, 1)).toString(), QString());
    b->nameEdit()->setText(QStringLiteral("Χ"));
    // Χ exists but is not an array, so no grid can be found for it.
    QCOMPARE(b->statusText(), QStringLiteral("Δεν εντοπίστηκε τέτοιος πίνακας στο τρέχον (υπο)πρόγραμμα."));
    QVERIFY(a->parentWidget() == &f.w());
    // Viewers are tool windows owned by the main window.
    QVERIFY(a->windowFlags() & Qt::Tool);
    // A closed viewer's place goes to a new, empty one.
    b->close();
    open->trigger();
    viewers = f.w().arrayViewers().showing();
    QCOMPARE(viewers.size(), 2);
    QVERIFY(viewers[1]->nameEdit()->text().isEmpty());
  }
};

QTEST_MAIN(InspectWindowsTest)
#include "inspect_windows_test.moc"
