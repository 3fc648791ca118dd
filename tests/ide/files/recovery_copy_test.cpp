// The recovery copy of unsaved text: written after a pause in typing, given
// back at the next start after a crash, and gone after a clean save or exit.
#include <QDir>

#include "window_fixture.h"

using namespace kyps::ide;
using namespace kyps::ide::test;

namespace {

const QString kProgram = QStringLiteral("ΠΡΟΓΡΑΜΜΑ Σώσε_με\nΑΡΧΗ\n  ΓΡΑΨΕ 'α'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
const QString kData = QStringLiteral("17\n42");
const QString kRecoveryTitle = QStringLiteral("Ανάκτηση");

QStringList copiesIn(const QString& folder)
{
  return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// Types into both editors and waits for the copy that the pause brings.
void typeAndPause(WindowFixture& f, const QString& folder)
{
  f.code().setEditorText(kProgram);
  f.w().dataEditor()->setEditorText(kData);
  QTRY_VERIFY_WITH_TIMEOUT(!copiesIn(folder).isEmpty(), RecoveryCopy::kIdleMs + 5000);
}

int recoveryQuestions(const WindowFixture& f)
{
  int n = 0;
  for (const QString& q : f.dialogs->asked(QStringLiteral("yesno"))) n += q.startsWith(kRecoveryTitle);
  return n;
}

}  // namespace

class RecoveryCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void crashedWindowsTextIsOfferedBack()
  {
    QTemporaryDir shared;
    const QString folder = shared.filePath(QStringLiteral("recovery"));
    auto crashed = std::make_unique<WindowFixture>(QString(), folder);
    typeAndPause(*crashed, folder);
    {
      WindowFixture alongside(QString(), folder);  // the first window still runs: its copy is its own
      QCOMPARE(recoveryQuestions(alongside), 0);
    }
    crashed->window.reset();  // gone without closing, as in a crash
    QCOMPARE(copiesIn(folder).size(), 1);

    WindowFixture next(QString(), folder, {true});
    QCOMPARE(recoveryQuestions(next), 1);
    QCOMPARE(next.code().text(), kProgram);
    QCOMPARE(next.w().dataEditor()->text(), kData);
    QVERIFY(!next.files().isSaved());

    next.window.reset();  // the restored text is unsaved again, and crashes again
    WindowFixture declined(QString(), folder, {false});
    QCOMPARE(recoveryQuestions(declined), 1);
    QVERIFY(declined.code().text().isEmpty());
    WindowFixture after(QString(), folder);  // a declined copy is not offered again
    QCOMPARE(recoveryQuestions(after), 0);
  }

  void cleanSaveAndExitLeaveNoCopy()
  {
    QTemporaryDir shared;
    const QString folder = shared.filePath(QStringLiteral("recovery"));
    {
      WindowFixture f(QString(), folder);
      typeAndPause(f, folder);
      f.dialogs->fileNames << f.path(QStringLiteral("saved.psc")) << f.path(QStringLiteral("saved.txt"));
      f.files().saveData();
      f.files().saveAs();
      QVERIFY(f.files().isSaved());
      QCOMPARE(copiesIn(folder), QStringList());

      typeAndPause(f, folder);
      f.code().setEditorText(kProgram + QStringLiteral("\n"));
      f.dialogs->answers << Answer::No;  // leave without saving: the pupil's choice
      QVERIFY(f.w().close());
      QCOMPARE(copiesIn(folder), QStringList());
    }
    WindowFixture next(QString(), folder);
    QCOMPARE(recoveryQuestions(next), 0);
  }
};

QTEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
