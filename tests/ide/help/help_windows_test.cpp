// The help, appearance and about windows, the number-format window, the
// hidden diagnostic page and the tool bars' options menus, as the user
// reaches them from the main window.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

#include "ide/help/about_window.h"
#include "ide/help/appearance_window.h"
#include "ide/help/debug_page.h"
#include "ide/help/help_window.h"
#include "ide/help/minor_windows.h"
#include "ide/run/number_format_dialog.h"
#include "ide/widgets/tool_bar_options.h"
#include "ide/window/caption_tool_bar.h"
#include "ide/window/message_pane.h"
#include "window_fixture.h"

namespace kyps::ide::test {

namespace {

// Gives the plain text the help browser shows, which is what the user reads; tests compare it with
// PageText to tell which page is up.
QString Shown(const WindowFixture& f)
{
  return f.window->helpWindow()->browser()->toPlainText();
}

// The paper as drawn, away from the text.
bool PaperIsDark(HelpWindow* help)
{
  // Grabs the viewport, not the whole browser, so the picture is the paper without the frame.
  QWidget* paper = help->browser()->viewport();
  const QImage picture = paper->grab().toImage();
  // Samples a pixel four points in from the bottom-right corner, where no text is drawn; lightness
  // below 128 on the 0 to 255 scale counts as dark.
  return picture.pixelColor(picture.width() - 4, picture.height() - 4).lightness() < 128;
}

// Turns a page's HTML into plain text through a document fragment, so it compares with Shown
// without regard to markup.
QString PageText(HelpPage page)
{
  return QTextDocumentFragment::fromHtml(HelpPageHtml(page)).toPlainText();
}

}  // namespace

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void helpKeyShowsGeneralWhateverWasShownLast_data()
  {
    QTest::addColumn<int>("last");  // -1: a help topic of the message page
    // Minus two takes neither branch below, so F1 is the first thing the window ever shows.
    QTest::newRow("nothing yet") << -2;
    QTest::newRow("general") << int(HelpPage::General);
    QTest::newRow("features") << int(HelpPage::Features);
    QTest::newRow("syntax") << int(HelpPage::Syntax);
    QTest::newRow("a help topic") << -1;
  }
  void helpKeyShowsGeneralWhateverWasShownLast()
  {
    QFETCH(int, last);
    WindowFixture f;
    HelpWindow* help = f.w().helpWindow();
    // Only values from zero up name a page button; minus one shows a topic page instead.
    if (last >= 0) help->pageButton(HelpPage(last))->click();
    if (last == -1) help->showPage(QStringLiteral("<b>ΓΙΑ</b> θέμα"));
    QTest::keyClick(&f.code(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(Shown(f), PageText(HelpPage::General));
    QVERIFY(Shown(f).startsWith("Κυψελίδα"));
  }

  void eachButtonWritesItsPage()
  {
    WindowFixture f;
    f.c().help->trigger();
    const QStringList headings = {"Κυψελίδα", "Τι προσφέρει η Κυψελίδα", "Συντακτικό της ΓΛΩΣΣΑΣ"};
    // Goes from the last button down to the first, so each click after the first replaces a
    // different page, and a button that wrote nothing would leave the earlier heading and fail the
    // check.
    for (int i = kHelpPageCount - 1; i >= 0; --i) {
      QToolButton* button = f.w().helpWindow()->pageButton(HelpPage(i));
      QCOMPARE(button->text(), QStringList({"Γενικά", "Νέα χαρακτηριστικά", "Συντακτικό"})[i]);
      button->click();
      QVERIFY2(Shown(f).startsWith(headings[i]), qPrintable(Shown(f).left(40)));
    }
  }

  void topicStripShowsItsTopicOverTheGeneralPage()
  {
    WindowFixture f;
    f.c().help->trigger();
    // A bare ΓΙΑ fails the check, so the message pane offers the help topic for it.
    f.code().setEditorText("ΠΡΟΓΡΑΜΜΑ α\nΑΡΧΗ\nΓΙΑ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().check->trigger();
    MessagePane* pane = f.w().messagePane();
    QVERIFY(pane->topicOffered());
    const QString topic = pane->topicPage();
    // The topic's button writes the topic over whatever page the help window showed.
    pane->topicButton()->click();
    QCOMPARE(Shown(f), QTextDocumentFragment::fromHtml(topic).toPlainText());
    QVERIFY(Shown(f).contains("ΓΙΑ"));
  }

  // Dark paper for the dark look, with the pages' fixed navy and black made light.
  void pagesFollowTheWindowsLook()
  {
    WindowFixture f;
    HelpWindow* help = f.w().helpWindow();
    help->showPage(
        QStringLiteral("<font color=\"#000080\"><b>ΓΙΑ</b></font> <font color=\"#000000\">x</font>"));
    // One dark and one light look; ColorsOf says which is which, and the paper and the colours
    // must follow it.
    for (Theme theme : {Theme::Office2007Obsidian, Theme::Office2003Blue}) {
      f.w().setTheme(theme);
      const bool dark = ColorsOf(theme).dark;
      QCOMPARE(PaperIsDark(help), dark);
      const QString html = help->browser()->toHtml();
      // The pages' navy stays only in the light look, and in the dark look the lighter blue stands
      // in its place; the text itself is the same in both.
      QCOMPARE(html.contains("#000080", Qt::CaseInsensitive), !dark);
      QCOMPARE(html.contains("#9ec5ff", Qt::CaseInsensitive), dark);
      QCOMPARE(Shown(f), QStringLiteral("ΓΙΑ x"));
    }
  }

  void eachStyleButtonAppliesItsStyle()
  {
    WindowFixture f;
    f.c().appearanceWindow->trigger();
    AppearanceWindow* appearance = f.w().minorWindows()->appearance();
    QVERIFY(appearance->isVisible());
    QCOMPARE(appearance->windowTitle(), QStringLiteral("Εμφάνιση"));
    const int speed = f.w().session().run.Speed;
    // Each theme's button must set the style sheet, the menu icons and the help paper, and leave
    // the window open.
    for (int i = 0; i < kThemeCount; ++i) {
      const auto theme = Theme(i);
      QPushButton* choose = appearance->chooseButton(theme);
      QCOMPARE(choose->text(), QStringLiteral("Επιλογή"));
      choose->click();
      QCOMPARE(f.w().theme(), theme);
      QCOMPARE(f.w().styleSheet(), StyleSheetOf(theme));
      QCOMPARE(f.c().lineNumbers->isIconVisibleInMenu(), EffectsOf(theme).optionIcons);
      QCOMPARE(PaperIsDark(f.w().helpWindow()), ColorsOf(theme).dark);
      QVERIFY(appearance->isVisible());
    }
    // the style in force chosen again changes nothing
    appearance->chooseButton(Theme::Whidbey)->click();
    QCOMPARE(f.w().theme(), Theme::Whidbey);
    // Choosing the look again leaves the run's speed as it was.
    QCOMPARE(f.w().session().run.Speed, speed);
    // A click at that point in the window hides it.
    QTest::mouseClick(appearance, Qt::LeftButton, {}, QPoint(340, 215));
    QVERIFY(!appearance->isVisible());
  }

  void aboutWindowOpensAndClosesOnAClick()
  {
    WindowFixture f;
    AboutWindow* about = f.w().minorWindows()->about();
    QVERIFY(!about->isVisible());
    f.c().about->trigger();
    QVERIFY(about->isVisible());
    // The version text is the fixed word with the build's KYPS_VERSION after it.
    QCOMPARE(AboutWindow::versionText(), QStringLiteral("Έκδοση " KYPS_VERSION));
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(30, 390));
    QVERIFY(!about->isVisible());
    // Closing the about window opens no help.
    QVERIFY(!f.w().helpWindow()->isVisible());

    // the link opens the program's guide and closes the window
    f.c().about->trigger();
    // The guide link both closes the window and shows the general help page.
    QTest::mouseClick(about->guideLink(), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(f.w().helpWindow()->isVisible());
    QCOMPARE(Shown(f), PageText(HelpPage::General));
  }

  void commandsOfTheseWindowsWorkAndTheWebOnesAreGone()
  {
    WindowFixture f;
    for (QAction* a : {f.c().help, f.c().about, f.c().appearanceWindow}) {
      // IsWired is asked as well as isEnabled, so an action that is enabled but does nothing
      // fails.
      QVERIFY2(a->isEnabled() && IsWired(a), qPrintable(a->text()));
    }
    for (QAction* a : {f.c().site, f.c().onlineExamples}) QVERIFY(!a->isVisible());
  }

  // The window opens on the number in force; the field takes only 0 to 15.
  void numberFormatEdges()
  {
    // The dialog opens with 7 and the field must show it.
    NumberFormatDialog dialog(7, nullptr);
    auto* field = dialog.findChild<QSpinBox*>();
    QCOMPARE(field->value(), 7);
    // From 1, two steps down stop at 0 and go no lower.
    field->setValue(1);
    field->stepDown();
    field->stepDown();
    QCOMPARE(field->value(), 0);
    // From 14, three steps up stop at 15.
    field->setValue(14);
    for (int i = 0; i < 3; ++i) field->stepUp();
    QCOMPARE(field->value(), 15);
    // Each text replaces a selected 15, and keys the field refuses are dropped: "99" keeps 9,
    // "1000000000" stops at 10, the minus sign is refused so "-1" gives 1, "x" leaves 15, and
    // "2.5" loses the point and then the 5 that would make 25.
    const QList<std::pair<QString, int>> typed = {{"0", 0},  {"9", 9},  {"99", 9}, {"1000000000", 10},
                                                  {"-1", 1}, {"x", 15}, {"2.5", 2}};
    for (const auto& [text, expected] : typed) {
      field->setValue(15);
      field->selectAll();
      QTest::keyClicks(field, text);
      field->interpretText();
      QVERIFY2(field->value() >= 0 && field->value() <= 15, qPrintable(text));
      QCOMPARE(field->value(), expected);
    }
  }

  void numberFormatOpensOnTheNumberInForce()
  {
    WindowFixture f;
    // One scripted answer per opening: cancel, then OK with 0, then cancel again.
    f.dialogs->decimals = {std::nullopt, 0, std::nullopt};
    f.c().numberFormat->trigger();  // cancelled
    f.c().numberFormat->trigger();  // 0, OK
    f.c().numberFormat->trigger();
    QCOMPARE(f.dialogs->calls.size(), 3);
    // The first two openings show 2, since a cancel changes nothing, and the third shows the 0
    // accepted before it.
    QCOMPARE(f.dialogs->calls[0].text, QStringLiteral("2"));
    QCOMPARE(f.dialogs->calls[1].text, QStringLiteral("2"));
    QCOMPARE(f.dialogs->calls[2].text, QStringLiteral("0"));
  }

  void debugLineFiltersTheTrace()
  {
    WindowFixture f;
    DebugPage* page = f.w().minorWindows()->debugPage();
    QTabWidget* pager = f.w().bottomPager();
    const int tab = pager->indexOf(page);
    QCOMPARE(pager->tabText(tab), QStringLiteral("Debug"));
    QVERIFY(!pager->isTabVisible(tab));
    // With the line field at -1 a check writes nothing to the trace.
    QCOMPARE(page->lineField()->text(), QStringLiteral("-1"));

    f.code().setEditorText(
        "ΠΡΟΓΡΑΜΜΑ α\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\n  χ <-- 1 + 2\n  χ <-- χ * 3\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    f.c().check->trigger();
    QVERIFY(page->memo()->toPlainText().isEmpty());

    page->lineField()->setText("6");
    f.c().check->trigger();
    const QStringList lines = page->memo()->toPlainText().split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines) QVERIFY2(line.startsWith("[6]"), qPrintable(line));

    page->memo()->clear();
    page->lineField()->setText("όχι αριθμός");  // the filter in force stays
    f.c().check->trigger();
    QVERIFY(!page->memo()->toPlainText().isEmpty());

    // Ctrl+Alt+Shift+D brings the hidden tab into view and makes it the current one.
    QTest::keyClick(&f.w(), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(pager->isTabVisible(tab));
    QCOMPARE(pager->currentWidget(), page);
  }

  // "Επιλογές" > "Προσαρμογή" hides a button from its bar only; shown again,
  // it returns to its place.
  void toolBarCustomisation()
  {
    WindowFixture f;
    const QList<ToolBarOptions*>& options = f.w().minorWindows()->toolBarOptions();
    // There is one options menu for each tool bar.
    QCOMPARE(options.size(), f.w().toolBars().size());
    ToolBarOptions* edit = nullptr;
    // Picks the menu whose buttons include Copy; the bar it belongs to is its parent.
    for (ToolBarOptions* o : options)
      if (o->buttons().contains(f.c().copy)) edit = o;
    QVERIFY(edit);
    auto* bar = qobject_cast<QToolBar*>(edit->parent());
    const QList<QAction*> before = bar->actions();
    QCOMPARE(edit->customiseAction()->text(), QStringLiteral("Προσαρμογή"));
    edit->customiseAction()->trigger();
    QDialog* dialog = edit->customiseDialog();
    QVERIFY(dialog->isVisible());
    const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), edit->buttons().size());
    // The check boxes follow the order of the buttons, so the index of Copy finds its box;
    // unchecking it takes Copy off this bar while the action stays visible everywhere else.
    boxes[edit->buttons().indexOf(f.c().copy)]->setChecked(false);
    QVERIFY(!bar->actions().contains(f.c().copy));
    QVERIFY(f.c().copy->isVisible());
    boxes[edit->buttons().indexOf(f.c().copy)]->setChecked(true);
    // Checked again, Copy goes back to its place, so the bar's action list equals the list from
    // before, order included.
    QCOMPARE(bar->actions(), before);
  }
};

}  // namespace kyps::ide::test

QTEST_MAIN(kyps::ide::test::HelpWindowsTest)
#include "help_windows_test.moc"
