// The pure edges of the window: text as the editors keep it, the names the
// file commands derive, message pages nested for Qt, and the splitter limits.
#include <QtTest>

#include "ide/editor/editor_text.h"
#include "ide/files/file_format.h"
#include "ide/window/page_markup.h"
#include "ide/window/splitter_limits.h"

using namespace kyps::ide;

class TextEdgesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs text as typed with what the editors keep. Tabs become two spaces, the arrow
  // becomes "<--", and the two oxia letters become their tonos forms. Characters the code page
  // lacks are left in place rather than replaced.
  void normalisesInput_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("tab") << "\tα\tβ"
                         << "  α  β";
    QTest::newRow("arrow") << "α ← 1"
                           << "α <-- 1";
    QTest::newRow("oxia") << QString::fromUtf8("\u1F71\u1F73") << "άέ";
    QTest::newRow("outside the code page stays visible") << "ΓΡΑΨΕ ☺ 𝄞"
                                                         << "ΓΡΑΨΕ ☺ 𝄞";
    QTest::newRow("unchanged") << "ΤΕΛΟΣ_ΑΝ 'ό,τι'"
                               << "ΤΕΛΟΣ_ΑΝ 'ό,τι'";
  }
  void normalisesInput()
  {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(NormaliseInput(typed), kept);
  }

  void reportsUnrepresentableByLineAndColumn()
  {
    // Lines count from 1 and columns count characters, not UTF-16 units. In "β 𝄞 ☺" the surrogate
    // pair 𝄞 is column 3 and ☺ is column 5, where units would put ☺ at 6.
    const EngineLines lines = ToEngineLines(QStringLiteral("α\nβ 𝄞 ☺"));
    QCOMPARE(lines.problems.size(), size_t(2));
    QCOMPARE(lines.problems[0].line, 2);
    QCOMPARE(lines.problems[0].column, 3);
    QCOMPARE(lines.problems[1].column, 5);
    QVERIFY(DescribeUnrepresentable(lines.problems[1])
                .startsWith("Γραμμή 2, στήλη 5: ο χαρακτήρας «☺» (U+263A)"));
  }

  // WithExtension appends the extension unless the name already ends with it in any case, so
  // ".txt" is kept and ".psc" added after it. DataFileNameFor drops a ".psc" ending in any case
  // but keeps any other before adding "  [δεδομένα].txt". ProgramTitle takes the trimmed name from
  // the first line whose first word is the program keyword in any case, and ignores later ones.
  void derivesNames_data()
  {
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("psc appended") << WithExtension("/a/prog.txt", ".psc") << "/a/prog.txt.psc";
    QTest::newRow("psc kept in any case") << WithExtension("/a/Prog.PSC", ".psc") << "/a/Prog.PSC";
    QTest::newRow("txt appended") << WithExtension("τιμές", ".txt") << "τιμές.txt";
    QTest::newRow("TXT kept") << WithExtension("τιμές.TXT", ".txt") << "τιμές.TXT";
    QTest::newRow("data file") << DataFileNameFor("/a/μέσος.PSC") << "/a/μέσος  [δεδομένα].txt";
    QTest::newRow("data file of another extension")
        << DataFileNameFor("/a/μέσος.txt") << "/a/μέσος.txt  [δεδομένα].txt";
    QTest::newRow("title") << WindowTitleFor("/a/Άσκηση_1.psc") << "Άσκηση_1 - Κυψελίδα";
    // An empty path gives the bare window title with no separator.
    QTest::newRow("no file") << WindowTitleFor({}) << "Κυψελίδα";
    QTest::newRow("program title") << ProgramTitle({"! σχόλιο", "  πρόγραμμα   Άσκηση_1  ", "ΠΡΟΓΡΑΜΜΑ Άλλο"})
                                   << "Άσκηση_1";
    QTest::newRow("no program line") << ProgramTitle({"ΑΡΧΗ"}) << "";
  }
  void derivesNames()
  {
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
  }

  // NestedPage turns overlapping tags into nesting Qt can parse. A </b> closes only the FONT
  // elements opened after the bold began and reopens them after it, while a </td> closes them
  // without reopening. A </b> with no open bold is dropped, a <p> ends the font and reopens it
  // inside, and every font still open is closed at the end.
  void nestsPagesForQt_data()
  {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("nested");
    QTest::newRow("bold line number")
        << R"(<td><b><FONT size="2">Γραμμή 3 • </b>Λάθος</td>)"
        << R"(<td><b><FONT size="2">Γραμμή 3 • </font></b><FONT size="2">Λάθος</font></td>)";
    QTest::newRow("quoted keyword ends bold only")
        << R"(<FONT face="V">η <FONT color="n"><b>"ΑΝ"<FONT face="V"></b> δεν)"
        << R"(<FONT face="V">η <FONT color="n"><b>"ΑΝ"<FONT face="V"></font></b><FONT face="V"> δεν</font></font></font>)";
    QTest::newRow("stray end of bold dropped") << R"(<FONT c="0"></b>α)"
                                               << R"(<FONT c="0">α</font>)";
    QTest::newRow("cells end inline markup") << R"(<td><FONT s="2">α</td><td>β)"
                                             << R"(<td><FONT s="2">α</font></td><td>β)";
    QTest::newRow("paragraph keeps the font")
        << R"(<FONT s="2"><p align="right">α)"
        << R"(<FONT s="2"></font><p align="right"><FONT s="2">α</font>)";
  }
  void nestsPagesForQt()
  {
    QFETCH(QString, page);
    QFETCH(QString, nested);
    QCOMPARE(NestedPage(page), nested);
  }

  void limitsSplitters()
  {
    // The right panel cases: 150 in a width of 1000 is raised to 200 while 30 stays, 700 and 900
    // are cut to 500, and the odd widths 1001 and 1003 give 500 and 502.
    QCOMPARE(LimitRightPanel(1000, 150), 200);
    QCOMPARE(LimitRightPanel(1000, 30), 30);
    QCOMPARE(LimitRightPanel(1000, 700), 500);
    QCOMPARE(LimitRightPanel(1001, 900), 500);
    QCOMPARE(LimitRightPanel(1003, 900), 502);
    // The bottom panel keeps 400, but 490 falls back to the third argument, 222, and 20 is raised
    // to kBottomPanelMinimum. The watch panel cuts 380 to 350 in 400 and keeps 100.
    QCOMPARE(LimitBottomPanel(800, 400, 222), 400);
    QCOMPARE(LimitBottomPanel(800, 490, 222), 222);
    QCOMPARE(LimitBottomPanel(800, 20, 222), kBottomPanelMinimum);
    QCOMPARE(LimitWatchPanel(400, 380), 350);
    QCOMPARE(LimitWatchPanel(400, 100), 100);
  }
};

// A core application is enough because every function tested here works on plain strings and
// numbers.
QTEST_GUILESS_MAIN(TextEdgesTest)
#include "text_edges_test.moc"
