// What every window shares: Greek texts in Qt's own dialogs, and the font of
// program text with every Greek letter.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "ide/widgets/code_font.h"
#include "ide/widgets/standard_texts.h"

using namespace kyps::ide;

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGreekStandardTexts(); }

  // The file dialog's columns and buttons and the message box's buttons.
  void standardDialogsSpeakGreek()
  {
    QFileDialog dialog(nullptr, QStringLiteral("Άνοιγμα"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details);
    QStringList columns;
    for (int c = 0; c < 4; ++c) columns << details->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(columns, (QStringList{"Όνομα", "Μέγεθος", "Τύπος", "Ημερομηνία τροποποίησης"}));
    QCOMPARE(dialog.findChild<QToolButton*>(QStringLiteral("backButton"))->toolTip(), QStringLiteral("Πίσω"));
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
             QStringLiteral("Άκυρο"));

    QMessageBox box(QMessageBox::Question, QStringLiteral("Ερώτηση"), QStringLiteral("Συνέχεια;"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ναι"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("Ό&χι"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Άκυρο"));
  }

  // The font is found on the machine, is monospaced, has every Greek letter,
  // and is what pages naming Courier New get.
  void theCodeFontHasEveryGreekLetter()
  {
    const QFont font = CodeFont(10);
    const QFontInfo info(font);
    QCOMPARE(info.family(), CodeFontFamily());
    QVERIFY(info.fixedPitch());
    const QFontMetrics metrics(font);
    for (char32_t c = U'Ά'; c <= U'ώ'; ++c)
      if (QChar::isLetter(c)) QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(c, 16)));
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("ΩΩΩ")),
             metrics.horizontalAdvance(QStringLiteral("iii")));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Courier New"), 10)).family(), CodeFontFamily());
  }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
