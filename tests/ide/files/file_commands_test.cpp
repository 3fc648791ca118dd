// Program and data files through the window: the round trip in Windows-1253,
// the unsaved-work question, read-only targets, failed saves, characters the
// code page cannot hold, and the program named on the command line.
#include <sys/resource.h>

#include <QMimeData>
#include <csignal>

#include "ide/run/variables_view.h"
#include "ide/window/status_panels.h"
#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

// The question asked before unsaved work is replaced. Each command's question is compared in full,
// after that command's title.
const QString kUnsaved = QStringLiteral("Το πρόγραμμα δεν έχει αποθηκευθεί.\nΝα γίνει αποθήκευση τώρα;");
const QString kProgram = QStringLiteral("ΠΡΟΓΡΑΜΜΑ Άσκηση_1\nΑΡΧΗ\n  ΓΡΑΨΕ 'α'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

// An edited program, as the user leaves it.
void edit(WindowFixture& f, const QString& text = kProgram)
{
  f.code().setEditorText(text);
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Reading a Windows-1253 file with CRLF endings gives LF lines, with tabs as two spaces and
  // trailing spaces kept. Saving writes CRLF after every line, including the last, and drops
  // trailing spaces from both the file and the editor.
  void roundTripInWindows1253()
  {
    WindowFixture f;
    f.write("μέσος.psc", Cp1253("ΠΡΟΓΡΑΜΜΑ μέσος\r\nΑΡΧΗ\r\n\tΓΡΑΨΕ 'ό,τι'   \r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n"));
    f.dialogs->fileNames = {f.path("μέσος.psc")};
    f.c().open->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΠΡΟΓΡΑΜΜΑ μέσος\nΑΡΧΗ\n  ΓΡΑΨΕ 'ό,τι'   \nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    QCOMPARE(f.w().windowTitle(), QStringLiteral("μέσος - Κυψελίδα"));
    QVERIFY(f.files().isSaved());
    QVERIFY(!f.c().save->isEnabled());

    // Row 1 and column 4 count from 0, so "!" lands just after the four letters of "ΑΡΧΗ" on the
    // second line.
    f.code().insertAt(QStringLiteral("!"), 1, 4);
    QVERIFY(f.c().save->isEnabled());
    f.c().save->trigger();
    QCOMPARE(f.read("μέσος.psc"),
             Cp1253("ΠΡΟΓΡΑΜΜΑ μέσος\r\nΑΡΧΗ!\r\n  ΓΡΑΨΕ 'ό,τι'\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n"));
    // text(2) returns the third line together with its line ending.
    QCOMPARE(f.code().text(2), QStringLiteral("  ΓΡΑΨΕ 'ό,τι'\n"));
    QVERIFY(f.files().isSaved());
    QVERIFY(!f.c().save->isEnabled());
    QCOMPARE(f.dialogs->unexpectedCalls, 0);
  }

  void utf8FilesOpenAsTheToolReadsThem()
  {
    WindowFixture f;
    // A file starting with the UTF-8 byte order mark is read as UTF-8 and normalised like typed
    // text.
    f.write("utf8.psc", QByteArray("\xEF\xBB\xBF") + QStringLiteral("ΑΡΧΗ ← 1\nΤΕΛΟΣ\n").toUtf8());
    f.dialogs->fileNames = {f.path("utf8.psc")};
    f.c().open->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΑΡΧΗ <-- 1\nΤΕΛΟΣ"));

    // This file has no mark and holds ☺. The open is refused with a message naming U+263A, and the
    // previous program stays in the editor.
    f.write("emoji.psc", QStringLiteral("ΑΡΧΗ ☺\n").toUtf8());
    f.dialogs->fileNames = {f.path("emoji.psc")};
    f.c().open->trigger();
    QCOMPARE(f.code().text(), QStringLiteral("ΑΡΧΗ <-- 1\nΤΕΛΟΣ"));
    QVERIFY(f.dialogs->asked("message").last().contains("U+263A"));
  }

  // Characters the code page cannot hold are never dropped: the save is
  // refused with their places, and the file keeps its content.
  void unrepresentableCharactersRefuseTheSave()
  {
    WindowFixture f;
    f.write("a.psc", "OLD\r\n");
    f.dialogs->fileNames = {f.path("a.psc")};
    f.c().open->trigger();
    f.code().setEditorText("ΑΡΧΗ\nΓΡΑΨΕ '☺'");
    f.c().save->trigger();
    QCOMPARE(f.read("a.psc"), QByteArray("OLD\r\n"));
    QVERIFY(f.dialogs->asked("message").last().contains("Γραμμή 2, στήλη 8"));
    QVERIFY(!f.files().isSaved());
    QCOMPARE(f.code().text(1), QStringLiteral("ΓΡΑΨΕ '☺'"));
  }

  // The file is written beside the target and then renamed over it: a write
  // that fails leaves the previous file whole.
  void aFailedSaveKeepsThePreviousFile()
  {
    WindowFixture f;
    f.write("a.psc", "OLD\r\n");
    f.dialogs->fileNames = {f.path("a.psc")};
    f.c().open->trigger();
    // 200 characters exceed the 64-byte file-size limit set below.
    edit(f, QString(200, QLatin1Char('x')));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails as a write instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    f.c().save->trigger();
    // The limit is restored straight after the save, so the checks that follow can read and list
    // files normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(f.read("a.psc"), QByteArray("OLD\r\n"));
    QVERIFY(f.dialogs->asked("message").last().startsWith("Σφάλμα|Δεν ήταν δυνατή η αποθήκευση"));
    QVERIFY(!f.files().isSaved());
    // Only a.psc remains, so the failed write leaves no side file behind.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"a.psc"});
  }

  // With no current file, save proposes the name from the PROGRAM line and appends ".psc" to the
  // chosen name. Save As then proposes the current path, and "prog.txt" becomes "prog.txt.psc".
  void savingANewProgramProposesItsTitle()
  {
    WindowFixture f;
    edit(f);
    f.dialogs->fileNames = {f.path("Άσκηση_1")};
    f.c().save->trigger();
    QCOMPARE(f.dialogs->asked("save"), QStringList{"Αποθήκευση προγράμματος|Άσκηση_1"});
    QVERIFY(QFile::exists(f.path("Άσκηση_1.psc")));
    QCOMPARE(f.w().windowTitle(), QStringLiteral("Άσκηση_1 - Κυψελίδα"));
    QCOMPARE(f.files().currentFile(), f.path("Άσκηση_1.psc"));

    f.dialogs->fileNames = {f.path("prog.txt")};
    f.c().saveAs->trigger();
    QCOMPARE(f.dialogs->asked("save").last(), "Αποθήκευση προγράμματος|" + f.path("Άσκηση_1.psc"));
    QVERIFY(QFile::exists(f.path("prog.txt.psc")));
  }

  void readOnlyTargetsAreNeverOverwritten()
  {
    WindowFixture f;
    f.write("ro.psc", "RO\r\n");
    f.write("other.psc", "RO2\r\n");
    QFile::setPermissions(f.path("ro.psc"), QFile::ReadOwner);
    QFile::setPermissions(f.path("other.psc"), QFile::ReadOwner);
    f.dialogs->fileNames = {f.path("ro.psc")};
    f.c().open->trigger();
    edit(f);

    // Save first meets the read-only ro.psc, reports it and asks for a name, proposing the folder
    // with a trailing slash. "other" resolves to the read-only other.psc, which gives the same
    // message and dialog again. "new" then succeeds and becomes the current file.
    f.dialogs->fileNames = {f.path("other"), f.path("new")};
    f.c().save->trigger();
    QCOMPARE(f.dialogs->asked("message"), QStringList({"Σφάλμα|Το αρχείο αυτό είναι μόνο για ανάγνωση.",
                                                       "Σφάλμα|Το αρχείο αυτό είναι μόνο για ανάγνωση."}));
    QCOMPARE(f.dialogs->asked("save"), QStringList({"Αποθήκευση προγράμματος|" + f.dir.path() + "/",
                                                    "Αποθήκευση προγράμματος|" + f.dir.path() + "/"}));
    QCOMPARE(f.read("ro.psc"), QByteArray("RO\r\n"));
    QCOMPARE(f.read("other.psc"), QByteArray("RO2\r\n"));
    QVERIFY(f.read("new.psc").startsWith(Cp1253("ΠΡΟΓΡΑΜΜΑ Άσκηση_1\r\n")));
    QCOMPARE(f.files().currentFile(), f.path("new.psc"));
  }

  // The unsaved-work question of each command, and what each answer does.
  void unsavedWorkQuestion_data()
  {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("replaced");
    // Cancel leaves the edited text in place; No discards it and lets the command load its own.
    // `replaced` is checked as whether the text differs from kProgram afterwards.
    QTest::newRow("new, cancel") << "new" << int(Answer::Cancel) << "Δημιουργία νέου προγράμματος" << false;
    QTest::newRow("new, no") << "new" << int(Answer::No) << "Δημιουργία νέου προγράμματος" << true;
    QTest::newRow("example, cancel") << "example" << int(Answer::Cancel) << "Άνοιγμα παραδείγματος" << false;
    QTest::newRow("example, no") << "example" << int(Answer::No) << "Άνοιγμα παραδείγματος" << true;
    QTest::newRow("drop, cancel") << "drop" << int(Answer::Cancel) << "Άνοιγμα προγράμματος" << false;
    QTest::newRow("drop, no") << "drop" << int(Answer::No) << "Άνοιγμα προγράμματος" << true;
    QTest::newRow("open, cancel") << "open" << int(Answer::Cancel) << "Άνοιγμα προγράμματος" << false;
  }
  void unsavedWorkQuestion()
  {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(bool, replaced);
    WindowFixture f;
    f.write("b.psc", "ΑΡΧΗ\r\n");
    edit(f);
    f.dialogs->answers = {Answer(answer)};
    if (command == "new") f.c().newProgram->trigger();
    if (command == "example") f.c().examples[1]->trigger();
    // The drop is driven through a drag-enter event and then a drop event on the editor viewport,
    // the order a real drag delivers them.
    if (command == "drop") {
      QMimeData files;
      files.setUrls({QUrl::fromLocalFile(f.path("b.psc"))});
      QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(f.code().viewport(), &enter);
      QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(f.code().viewport(), &drop);
    }
    if (command == "open") f.c().open->trigger();
    QCOMPARE(f.dialogs->asked("question"), QStringList{title + "|" + kUnsaved});
    QCOMPARE(f.code().text() != kProgram, replaced);
    QCOMPARE(f.dialogs->unexpectedCalls, 0);
    // A new program after No counts as saved, and the new-program command is then disabled.
    if (command == "new" && replaced) {
      QVERIFY(f.files().isSaved());
      QVERIFY(!f.c().newProgram->isEnabled());
    }
    // After the question an example counts as unsaved work.
    if (command == "example" && replaced) {
      QVERIFY(f.code().text().contains("ΠΡΟΓΡΑΜΜΑ Εύρεση_μεγίστου"));
      QVERIFY(!f.files().isSaved());
      QCOMPARE(f.w().windowTitle(), QStringLiteral("Κυψελίδα"));
    }
  }

  // A program that replaces the one that ran starts with an empty variables
  // table and a neutral status; so does a check of another program.
  void aReplacedProgramStartsWithEmptyViews_data()
  {
    QTest::addColumn<QString>("command");
    // Each row's name is also the command it runs.
    for (const char* command : {"new", "open", "example", "drop", "check"}) QTest::newRow(command) << command;
  }
  void aReplacedProgramStartsWithEmptyViews()
  {
    QFETCH(QString, command);
    WindowFixture f;
    // alwaysNo answers every question No, so each command replaces the program without saving it.
    f.dialogs->alwaysNo = true;
    f.write("b.psc", Cp1253("ΠΡΟΓΡΑΜΜΑ Β\r\nΑΡΧΗ\r\n  ΓΡΑΨΕ 2\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n"));
    edit(f, "ΠΡΟΓΡΑΜΜΑ Ρόμβος\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().run->trigger();
    // Waits for the run to end before reading the variables table and the status.
    QTRY_VERIFY(!f.w().session().run.ExecActive);
    QAbstractItemModel& table = *f.w().variables()->model();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(f.w().statusPanels()->text(), QStringLiteral("Η εκτέλεση ολοκληρώθηκε με επιτυχία."));
    QVERIFY(f.c().review->isEnabled());

    f.dialogs->fileNames = {f.path("b.psc")};
    if (command == "new") f.c().newProgram->trigger();
    if (command == "open") f.c().open->trigger();
    if (command == "example") f.c().examples[1]->trigger();
    if (command == "drop") f.files().dropFiles({f.path("b.psc")});
    if (command == "check") {
      f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ Β\nΑΡΧΗ\n  ΓΡΑΨΕ 2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
      f.c().check->trigger();
    }
    // QTRY_COMPARE waits in case the table empties only after events are processed.
    QTRY_COMPARE(table.rowCount(), 0);
    QCOMPARE(f.w().statusPanels()->text(), QString());
    // Empty text and icon 0 make up the neutral status checked here.
    QCOMPARE(f.w().statusPanels()->icon(), 0);
    // The review belongs to the run of the program that was replaced.
    if (command != "check") QVERIFY(!f.c().review->isEnabled());
  }

  void yesSavesFirst()
  {
    WindowFixture f;
    f.write("a.psc", "ΑΡΧΗ\r\n");
    f.write("b.psc", Cp1253("ΤΕΛΟΣ\r\n"));
    f.dialogs->fileNames = {f.path("a.psc")};
    f.c().open->trigger();
    edit(f);
    // Yes saves the edited text to a.psc before b.psc is opened in its place.
    f.dialogs->answers = {Answer::Yes};
    f.dialogs->fileNames = {f.path("b.psc")};
    f.c().open->trigger();
    QVERIFY(f.read("a.psc").startsWith(Cp1253("ΠΡΟΓΡΑΜΜΑ Άσκηση_1\r\n")));
    QCOMPARE(f.code().text(), QStringLiteral("ΤΕΛΟΣ"));

    // With no file, Yes shows the save dialog; cancelling it cancels the command.
    f.c().newProgram->trigger();
    edit(f);
    f.dialogs->answers = {Answer::Yes};
    f.dialogs->fileNames = {QString()};
    f.c().examples[0]->trigger();
    // kProgram is still in the editor, so neither the example nor any save took place.
    QCOMPARE(f.code().text(), kProgram);
    QCOMPARE(f.dialogs->unexpectedCalls, 0);
  }

  void noQuestionForSavedOrBlankWork()
  {
    WindowFixture f;
    // An example opened with no work in the editor counts as saved, unlike one opened after the
    // question.
    f.c().examples[0]->trigger();
    QVERIFY(f.files().isSaved());
    QVERIFY(f.code().text().contains("ΠΡΟΓΡΑΜΜΑ Ρόμβος"));
    edit(f, "   \n");
    f.c().newProgram->trigger();
    // Text of only whitespace asks nothing when a new program is made.
    QVERIFY(f.dialogs->asked("question").isEmpty());
  }

  void closingAsksEvenForABlankProgram()
  {
    WindowFixture f;
    edit(f, " ");
    // Even a single space is work to ask about on exit. Cancel keeps the window open, and No lets
    // the second close through.
    f.dialogs->answers = {Answer::Cancel, Answer::No};
    QVERIFY(!f.w().close());
    QVERIFY(f.w().isVisible());
    QVERIFY(f.w().close());
    QCOMPARE(f.dialogs->asked("question"), QStringList({"Έξοδος|" + kUnsaved, "Έξοδος|" + kUnsaved}));
  }

  void commandLineFileAndItsData()
  {
    QTemporaryDir dir;
    QFile program(dir.filePath("μέσος.psc"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(Cp1253("ΠΡΟΓΡΑΜΜΑ μέσος\r\n"));
    program.close();
    QFile data(dir.filePath("μέσος  [δεδομένα].txt"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("5\r\n7\r\n");
    data.close();

    auto scripted = std::make_unique<ScriptedDialogs>();
    scripted->yesNo = {true};
    ScriptedDialogs* dialogs = scripted.get();
    // The window is built directly rather than through the fixture, so the path reaches start()
    // and the companion data file, named after the program, is found beside it.
    MainWindow window(std::move(scripted));
    window.show();
    window.start(program.fileName());
    QCOMPARE(window.programEditor()->text(), QStringLiteral("ΠΡΟΓΡΑΜΜΑ μέσος"));
    QCOMPARE(window.windowTitle(), QStringLiteral("μέσος - Κυψελίδα"));
    QCOMPARE(dialogs->asked("yesno"),
             QStringList{"Αρχείο δεδομένων|Αυτό το πρόγραμμα συνοδεύεται από δικό του αρχείο δεδομένων.\n"
                         "Θέλετε να το χρησιμοποιήσετε;"});
    // Accepting switches the data option on, brings the data page forward and loads "5\r\n7\r\n"
    // as "5\n7". The final line ending is dropped, and the data counts as saved.
    QVERIFY(window.commands().dataOption->isChecked());
    QCOMPARE(window.bottomPager()->currentIndex(), int(kDataPage));
    QCOMPARE(window.dataEditor()->text(), QStringLiteral("5\n7"));
    QVERIFY(!window.commands().saveData->isEnabled());
    QVERIFY(window.files().isSaved());
    QVERIFY(window.commands().check->isEnabled());
    QVERIFY(window.commands().newProgram->isEnabled());
  }

  void missingCommandLineFile()
  {
    // A program path that does not exist is reported once at start. The editor is left blank, with
    // check disabled and open enabled.
    WindowFixture f(QStringLiteral("/nowhere/άσκηση.psc"));
    QCOMPARE(f.dialogs->asked("message"),
             QStringList{"Άνοιγμα προγράμματος|Δεν εντοπίστηκε το ζητούμενο αρχείο."});
    QVERIFY(f.code().isBlank());
    QVERIFY(!f.c().check->isEnabled());
    QVERIFY(f.c().open->isEnabled());
    QCOMPARE(f.w().windowTitle(), QStringLiteral("Κυψελίδα"));
  }

  void dataFiles()
  {
    WindowFixture f;
    f.w().setDataOption(true);
    f.w().dataEditor()->setEditorText("1\n2 ");
    // The two names serve the two saves in order: "τιμές" gets ".txt" and "άλλες.TXT" keeps its
    // ending. The space after 2 is dropped in both files, and save stays enabled after saving
    // data.
    f.dialogs->fileNames = {f.path("τιμές"), f.path("άλλες.TXT")};
    f.c().saveData->trigger();
    f.c().saveData->trigger();
    QCOMPARE(f.read("τιμές.txt"), QByteArray("1\r\n2\r\n"));
    QCOMPARE(f.read("άλλες.TXT"), QByteArray("1\r\n2\r\n"));
    QVERIFY(f.c().saveData->isEnabled());

    f.dialogs->fileNames = {f.path("τιμές.txt")};
    f.w().dataEditor()->setEditorText("x");
    // Opening a data file replaces the editor's text, and the data then counts as saved.
    f.c().openData->trigger();
    QCOMPARE(f.w().dataEditor()->text(), QStringLiteral("1\n2"));
    QVERIFY(!f.c().saveData->isEnabled());

    // Replacing the program turns the option off and empties the data.
    f.c().dataOption->trigger();
    // Switched off, the option disables the data tab; switched on again, it brings the data page
    // forward.
    QVERIFY(!f.c().dataOption->isChecked());
    QVERIFY(!f.w().bottomPager()->isTabEnabled(kDataPage));
    f.c().dataOption->trigger();
    QCOMPARE(f.w().bottomPager()->currentIndex(), int(kDataPage));
    f.c().examples[0]->trigger();
    QVERIFY(!f.c().dataOption->isChecked());
    QVERIFY(f.w().dataEditor()->isBlank());
  }
};

// The window needs a full widget application.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
