// The variables table over a real run, stepped headless: the rows of each
// activation and their look, the hidden columns, the value editor with its
// history, canonical edits and refusals, the highlighting of changes, the
// pop-up menu and the search bar.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "ide/widgets/balloon.h"
#include "ide/editor/editor_text.h"
#include "ide/widgets/table_search_bar.h"
#include "ide/run/variables_model.h"
#include "ide/run/variables_panel.h"
#include "ide/run/variables_view.h"
#include "interp/run_control.h"
#include "support/greek.h"

using namespace kyps;
using namespace kyps::ide;

namespace {

// Hands the engine's notifications to the view, as the main window does.
class ViewFrontEnd : public FrontEnd {
 public:
  void variablesChanged() override { view->scheduleRefresh(); }
  void variablesSelected(int firstRow, int lastRow, int firstColumn, int lastColumn) override
  {
    view->select(firstRow, lastRow, firstColumn, lastColumn);
  }
  void balloonShown(BalloonPlace, const Text& title, const Text& text, int) override
  {
    balloons << FromEngine(title);
    view->showBalloon(FromEngine(title), FromEngine(text));
  }

  VariablesView* view = nullptr;
  QStringList balloons;
};

// Rows when stopped inside Αύξηση (line 21): 0 ΠΡΟΓΡΑΜΜΑ  Τ, 1 Ν, 2 β, 3-5 Α[1..3],
// 6 κ, 7 σ, 8 ΔΙΑΔΙΚΑΣΙΑ  Αύξηση(π), 9 π. Inside Φ (line 27): 8 ΣΥΝΑΡΤΗΣΗ  Διπλό(χ),
// 9 Φ, 10 χ.
constexpr const char* kProgram =
    "ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\n  Ν = 10\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: β, Α[3]\n  ΧΑΡΑΚΤΗΡΕΣ: κ\n  ΛΟΓΙΚΕΣ: σ\nΑΡΧΗ\n"
    "  β <-- 5\n  β <-- 7\n  κ <-- 'α,β'\n  κ <-- 'γ'\n  σ <-- ΑΛΗΘΗΣ\n  ΚΑΛΕΣΕ Αύξηση(β)\n  β <-- Διπλό(2)\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
    "ΔΙΑΔΙΚΑΣΙΑ Αύξηση(π)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: π\nΑΡΧΗ\n  π <-- π + 1\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
    "ΣΥΝΑΡΤΗΣΗ Διπλό(χ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\n  Διπλό <-- χ * 2\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ";
constexpr int kInsideProcedure = 21, kInsideFunction = 27;

struct Fixture {
  Fixture()
  {
    s.ui = &ui;
    ui.view = panel.view();
    panel.resize(360, 420);
    panel.show();
    s.code = SplitLines(test::G(kProgram));
  }

  // Steps until line `line` is the next to run; the view follows at once
  // unless it is to wait for its frame.
  void stepTo(int line, bool refresh = true)
  {
    Vimatika_Action(s);
    for (int n = 0; n < 200 && s.run.ExecActive && s.run.CurrentLine != line; ++n) Vimatika_Action(s);
    QCOMPARE(s.run.CurrentLine, line);
    if (refresh) view().refreshNow();
  }

  VariablesView& view() { return *panel.view(); }
  VariablesModel& model() { return *panel.view()->variablesModel(); }
  QModelIndex at(int row, int column) { return model().index(row, column); }
  QString text(int row, int column) { return at(row, column).data().toString(); }
  QFont font(int row, int column)
  {
    const QVariant f = at(row, column).data(Qt::FontRole);
    return f.isValid() ? f.value<QFont>() : view().font();
  }
  QColor colour(int row, int column)
  {
    const QVariant c = at(row, column).data(Qt::ForegroundRole);
    return c.isValid() ? c.value<QColor>() : QColor(Qt::black);
  }
  QList<QModelIndex> selected()
  {
    QList<QModelIndex> cells = view().selectionModel()->selectedIndexes();
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  // Opens the value cell's drop-down, as a double click does.
  QComboBox* openEditor(int row)
  {
    view().setCurrentIndex(at(row, VariablesModel::kValue));
    view().edit(at(row, VariablesModel::kValue));
    return qobject_cast<QComboBox*>(view().indexWidget(at(row, VariablesModel::kValue)));
  }
  // Types into the open drop-down, ends with the key and waits for it to close.
  void finishEditing(int row, const QString& typed, Qt::Key key)
  {
    auto* editor = qobject_cast<QComboBox*>(view().indexWidget(at(row, VariablesModel::kValue)));
    QVERIFY(editor);
    editor->setEditText(typed);
    QTest::keyClick(editor->lineEdit(), key);
    QTRY_VERIFY(!view().indexWidget(at(row, VariablesModel::kValue)));
  }

  Session s;
  ViewFrontEnd ui;
  VariablesPanel panel{s};
};

}  // namespace

class VariablesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsOfAProcedureCallAndTheirLook()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    VariablesView& v = f.view();
    QCOMPARE(f.model().rowCount(), 10);
    for (int header : {0, 8}) {
      QCOMPARE(v.columnSpan(header, VariablesModel::kName), VariablesModel::kColumnCount - 1);
      QVERIFY(f.font(header, VariablesModel::kName).bold());
      QCOMPARE(f.at(header, VariablesModel::kName).data(Qt::BackgroundRole).value<QBrush>(),
               v.palette().brush(QPalette::Button));
    }
    QCOMPARE(f.text(0, 1), QStringLiteral("ΠΡΟΓΡΑΜΜΑ  Τ"));
    QCOMPARE(f.text(8, 1), QStringLiteral("ΔΙΑΔΙΚΑΣΙΑ  Αύξηση(π)"));
    QCOMPARE(v.columnSpan(2, VariablesModel::kName), 1);
    QVERIFY(!(f.model().flags(f.at(8, VariablesModel::kValue)) & Qt::ItemIsEditable));
    // The parameter: blue, its value from the argument, which the hidden
    // parameter cell names.
    QCOMPARE(f.colour(9, 1), QColor(0, 0, 255));
    QCOMPARE(f.text(9, 2), QStringLiteral("7"));
    QCOMPARE(f.colour(2, 1), QColor(Qt::black));
    for (int column = 1; column <= 3; ++column) QVERIFY(f.font(1, column).italic());  // the constant Ν
    QVERIFY(!f.font(2, 1).italic());
    QCOMPARE(f.colour(2, 3), QColor(128, 128, 128));
    QCOMPARE(f.font(2, 3).pointSize(), 7);
    QCOMPARE(f.text(2, 3), QStringLiteral("ΑΚΕΡΑΙΑ"));
    // Columns 4 to 6 hold module, history and argument, out of sight.
    for (int column = 4; column <= 6; ++column) QVERIFY(v.isColumnHidden(column));
    QCOMPARE(f.text(9, VariablesModel::kModule), QStringLiteral("Αύξηση"));
    QCOMPARE(f.text(2, VariablesModel::kHistory), QStringLiteral("5,7"));
    QCOMPARE(f.text(9, VariablesModel::kParam), QStringLiteral("β"));
    QCOMPARE(f.model().headerData(3, Qt::Horizontal).toString(), QStringLiteral("Τύπος"));
  }

  // The header rows' merged cells follow the activations as they come and go.
  void aFunctionsBlockReplacesTheProceduresOne()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    f.stepTo(kInsideFunction);
    QCOMPARE(f.model().rowCount(), 11);
    QCOMPARE(f.text(8, 1), QStringLiteral("ΣΥΝΑΡΤΗΣΗ  Διπλό(χ)"));
    QCOMPARE(f.view().columnSpan(8, 1), VariablesModel::kColumnCount - 1);
    QCOMPARE(f.view().columnSpan(9, 1), 1);
    QCOMPARE(f.colour(9, 1), QColor(0, 0, 255));  // the result
    QCOMPARE(f.font(9, 1).pointSize(), 7);
    QCOMPARE(f.colour(10, 1), QColor(Qt::black));  // a function's parameter
    while (f.s.run.ExecActive) Vimatika_Action(f.s);
    f.view().refreshNow();
    QCOMPARE(f.model().rowCount(), 8);
    QCOMPARE(f.text(2, 2), QStringLiteral("4"));
  }

  // The engine's notifications come in bursts; the view follows once, a
  // frame later, and then selects what was changed last.
  void followsTheEngineOncePerFrame()
  {
    Fixture f;
    f.stepTo(10, false);  // through β <-- 5
    QCOMPARE(f.model().rowCount(), 0);
    QTRY_COMPARE(f.model().rowCount(), 8);
    QCOMPARE(f.selected(), QList<QModelIndex>{f.at(2, VariablesModel::kValue)});
    f.stepTo(kInsideProcedure);  // the new block: its parameter's name and value
    QCOMPARE(f.selected(), (QList<QModelIndex>{f.at(9, 1), f.at(9, 2)}));
  }

  void aDeclarationSelectsItsRows()
  {
    Fixture f;
    f.stepTo(6);  // past ΑΚΕΡΑΙΕΣ: β, Α[3]
    QCOMPARE(f.selected(), (QList<QModelIndex>{f.at(3, 1), f.at(4, 1), f.at(5, 1)}));
  }

  void historyDropDown()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    const struct {
      int row;
      QStringList entries;
      QString current;
    } cases[] = {{2, {"5", "7"}, "7"}, {6, {"'α,β'", "'γ'"}, "'γ'"}};
    for (const auto& c : cases) {
      QComboBox* editor = f.openEditor(c.row);
      QVERIFY(editor);
      QStringList items;
      for (int i = 0; i < editor->count(); ++i) items << editor->itemText(i);
      QCOMPARE(items, c.entries);
      QCOMPARE(editor->currentText(), c.current);
      f.finishEditing(c.row, "0", Qt::Key_Escape);
      QCOMPARE(f.text(c.row, 2), c.current);
    }
  }

  // A long history lists its newest values below a line, which cannot be
  // picked, saying that the older ones were let go.
  void aCutHistorySaysSo()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    for (size_t i = 0; i < ValueHistory::kMaxEntries; ++i) f.s.symtable2[2].History.append(std::to_string(i));
    QComboBox* editor = f.openEditor(2);
    QVERIFY(editor);
    QCOMPARE(editor->count(), static_cast<int>(ValueHistory::kMaxEntries) + 1);
    QVERIFY(editor->itemText(0).startsWith(QStringLiteral("…")));
    QVERIFY(!(editor->model()->flags(editor->model()->index(0, 0)) & Qt::ItemIsEnabled));
    QCOMPARE(editor->itemText(1), QStringLiteral("0"));
    f.finishEditing(2, "0", Qt::Key_Escape);
  }

  void aValuePickedFromTheHistoryIsTakenAtOnce()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    QComboBox* editor = f.openEditor(2);
    QVERIFY(editor);
    editor->showPopup();
    QAbstractItemView* list = editor->view();
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QTRY_VERIFY(!f.view().indexWidget(f.at(2, 2)));
    QCOMPARE(f.text(2, 2), QStringLiteral("5"));
  }

  // During a run the edited variable may be gone, and another in its row,
  // before the table has caught up: the typed value goes nowhere.
  void anEditOutlivingItsVariableIsDropped()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    QVERIFY(f.openEditor(9));  // π
    f.stepTo(kInsideFunction, false);
    f.finishEditing(9, "3", Qt::Key_Return);
    QCOMPARE(FromEngine(f.s.symtable2[9].Name), QStringLiteral("Διπλό"));
    QCOMPARE(FromEngine(f.s.symtable2[9].Value), QString());
  }

  // Typed values are stored as the evaluator writes them, during the run and
  // after it; values of another type are refused with a balloon.
  void editsAreStoredInCanonicalForm_data()
  {
    QTest::addColumn<bool>("afterTheRun");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("balloon");
    QTest::newRow("leading zero") << false << 2 << "05" << "5" << "";
    QTest::newRow("boolean") << false << 7 << "ψευδής" << "ΨΕΥΔΗΣ" << "";
    QTest::newRow("string") << false << 6 << "δέλτα" << "'δέλτα'" << "";
    QTest::newRow("after the run") << true << 2 << " 012 " << "12" << "";
    QTest::newRow("real for an integer") << false << 2 << "5.0" << "7" << "Λάθος τύπος δεδομένων";
    QTest::newRow("exponent") << false << 2 << "1e3" << "7" << "Λάθος τύπος δεδομένων";
    QTest::newRow("out of range") << false << 2 << "99999999999999999999" << "7" << "Λάθος τύπος δεδομένων";
    QTest::newRow("text for a boolean") << false << 7 << "ναι" << "ΑΛΗΘΗΣ" << "Λάθος τύπος δεδομένων";
    QTest::newRow("outside the code page") << false << 6 << "x☺" << "'γ'" << "Μη-έγκυρος χαρακτήρας";
  }
  void editsAreStoredInCanonicalForm()
  {
    QFETCH(bool, afterTheRun);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, balloon);
    Fixture f;
    f.stepTo(kInsideProcedure);
    if (afterTheRun) {
      Termatismos_Action(f.s);
      f.view().refreshNow();
    }
    QVERIFY(f.openEditor(row));
    f.finishEditing(row, typed, Qt::Key_Return);
    QCOMPARE(f.text(row, VariablesModel::kValue), shown);
    QCOMPARE(FromEngine(f.s.symtable2[static_cast<size_t>(row)].Value), shown);
    // The engine explains a wrong type once; the window, a character the
    // engine could not even hold.
    QCOMPARE(f.ui.balloons.size(), !balloon.isEmpty() && !typed.contains(u'☺') ? 1 : 0);
    if (balloon.isEmpty()) return;
    auto* hint = f.view().findChild<Balloon*>();
    QVERIFY(hint && hint->isVisible());
    QVERIFY((hint->title() + hint->text()).contains(balloon));
    if (typed.contains(u'☺')) QVERIFY(hint->text().contains("U+263A"));
  }

  // Names decide the name column's width; the merged header rows do not.
  void fittingTheColumns()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    VariablesView& v = f.view();
    v.setColumnWidth(VariablesModel::kName, 5);
    v.setColumnWidth(VariablesModel::kValue, 5);
    v.fitAction()->trigger();
    const QFontMetrics metrics(v.font());
    QVERIFY(v.columnWidth(VariablesModel::kName) > metrics.horizontalAdvance("Α[1]"));
    QVERIFY(v.columnWidth(VariablesModel::kName) < metrics.horizontalAdvance(f.text(8, 1)));
    QVERIFY(v.columnWidth(VariablesModel::kValue) > metrics.horizontalAdvance("ΑΛΗΘΗΣ"));
  }

  // Without the highlighting nothing moves the table: rows changed or added
  // keep the scroll position, and the model is never reset.
  void followingTheRunKeepsTheScrollPosition()
  {
    Fixture f;
    f.panel.resize(360, 120);
    f.view().showChangesAction()->trigger();
    f.stepTo(12);
    QSignalSpy resets(&f.model(), &QAbstractItemModel::modelReset);
    f.view().scrollToBottom();
    const int scrolled = f.view().verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    f.stepTo(kInsideProcedure);
    QCOMPARE(f.model().rowCount(), 10);
    QCOMPARE(f.view().verticalScrollBar()->value(), scrolled);
    QCOMPARE(resets.count(), 0);
  }

  void typeColumnFollowsItsMenuItem()
  {
    Fixture f;
    VariablesView& v = f.view();
    QVERIFY(v.showTypesAction()->isChecked());
    QVERIFY(!v.isColumnHidden(VariablesModel::kType));
    v.showTypesAction()->trigger();
    QVERIFY(v.isColumnHidden(VariablesModel::kType));
    QVERIFY(!f.s.storeOptions.showTypes);
    v.showTypesAction()->trigger();
    QVERIFY(!v.isColumnHidden(VariablesModel::kType));
    QVERIFY(f.s.storeOptions.showTypes);
  }

  // Turning the highlighting off selects the first row in place of the last
  // change, and changes are no longer shown.
  void highlightingOfChangesCanBeTurnedOff()
  {
    Fixture f;
    f.stepTo(10);  // after β <-- 5
    QCOMPARE(f.selected(), QList<QModelIndex>{f.at(2, 2)});
    f.view().showChangesAction()->trigger();
    QVERIFY(!f.s.storeOptions.showChanges);
    const QList<QModelIndex> firstRow{f.at(0, 1), f.at(0, 2), f.at(0, 3)};
    QCOMPARE(f.selected(), firstRow);
    f.stepTo(11);
    QCOMPARE(f.text(2, 2), QStringLiteral("7"));
    QCOMPARE(f.selected(), firstRow);
  }

  void popupMenuItems()
  {
    Fixture f;
    QStringList captions;
    for (QAction* a : f.view().popupMenu()->actions())
      if (!a->isSeparator()) captions << a->text();
    QCOMPARE(captions, (QStringList{"Εμφάνιση τύπων", "Κατάδειξη αλλαγών", "Προσαρμογή πλάτους", "Αναζήτηση",
                                    "Πίνακας 2 διαστάσεων"}));
    QVERIFY(!f.view().arrayViewerAction()->isEnabled());
  }

  void searchBarFindsTheNextMatch()
  {
    Fixture f;
    f.stepTo(kInsideProcedure);
    VariablesView& v = f.view();
    TableSearchBar* bar = f.panel.searchBar();
    v.setCurrentIndex(f.at(0, 1));
    QVERIFY(bar->isHidden());
    v.searchAction()->trigger();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->findChild<QToolButton*>("SearchNext")->toolTip(), QStringLiteral("Εύρεση της επόμενης εμφάνισης"));
    QCOMPARE(bar->findChild<QToolButton*>("SearchNext")->text(), QStringLiteral("Επόμενο"));
    const struct {
      QString text;
      QModelIndex found;
    } steps[] = {
        {"α[", f.at(3, 1)}, {"α[", f.at(4, 1)},  // names, letter case aside
        {"'Γ'", f.at(6, 2)},                      // a value
        {"ν", f.at(1, 1)},                        // wraps round to the top
    };
    for (const auto& step : steps) {
      bar->field()->setText(step.text);
      QTest::keyClick(bar->field(), Qt::Key_Return);
      QCOMPARE(v.currentIndex(), step.found);
      QCOMPARE(f.selected(), QList<QModelIndex>{step.found});
    }
    QVERIFY(!v.findNext("ζζζ"));
    // The menu's check mark follows the bar, however it was closed.
    QToolButton* close = bar->findChild<QToolButton*>("SearchClose");
    QCOMPARE(close->toolTip(), QStringLiteral("Κλείσιμο"));
    close->click();
    QVERIFY(bar->isHidden());
    emit v.popupMenu()->aboutToShow();
    QVERIFY(!v.searchAction()->isChecked());
    bar->open();
    emit v.popupMenu()->aboutToShow();
    QVERIFY(v.searchAction()->isChecked());
  }
};

QTEST_MAIN(VariablesViewTest)
#include "variables_view_test.moc"
