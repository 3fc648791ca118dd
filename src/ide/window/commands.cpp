/*
 * Builds every main-window action from one table. Each row names the Commands member to fill, its
 * texts, shortcut, icon and flags. CreateCommands walks the table in order and stores each new
 * action through a pointer to member. It then adds the example actions and groups some actions
 * into submenus, all parented to the window. Whether a command is wired is kept as a dynamic
 * property on its action; SetEnabledIfWired consults it so unwired commands stay disabled whatever
 * the state rules decide.
 */
#include "ide/window/commands.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

#include "ide/files/examples.h"

namespace kyps::ide {
namespace {

// Bit flags, or-ed together in each row's flags field.
enum Flag : unsigned {
  kDisabled = 1u << 0,  // disabled at start
  kCheckable = 1u << 1,
  kChecked = 1u << 2,
  // Also sets the unwired property and keeps the action disabled at creation, with or without
  // kDisabled.
  kUnwired = 1u << 3,  // carried out by a later part of the window
  // Such an item gets a widget-only shortcut context and is not added to the window, so its key
  // never fires from elsewhere.
  kPopup = 1u << 4,    // an item of a pop-up menu: its shortcut is only shown
  // The action starts invisible.
  kHidden = 1u << 5,
  // Not added to the window; its shortcut works while focus is inside the widget the action is
  // later added to.
  kPageLocal = 1u << 6,  // its shortcut works on the page that holds it
};

// One table row; rows fill Commands members in table order.
struct CommandEntry {
  // The Commands field that receives the created action. A member named by two rows would keep
  // only the later action.
  QAction* Commands::*member;
  const char* text;        // menu caption with its access key
  // When null, Qt falls back to the menu caption wherever icon text is shown.
  const char* buttonText;  // the tool button's text, when there is one
  // When null, the tool tip and status tip fall back to buttonText; with both null, no tip is set.
  const char* hint;        // when it differs from the button's text
  // A Qt key code, possibly or-ed with modifiers, that is handed to QKeySequence.
  int key;                 // shortcut, 0 for none
  // Base name of an SVG under :/icons, or null for no icon.
  const char* icon;
  unsigned flags;
};

// Qt::CTRL as an int so it can be or-ed with a Qt::Key in the key field.
constexpr int kCtrl = Qt::CTRL;

// clang-format off
const CommandEntry kCommandTable[] = {
  {&Commands::run, "&Εκτέλεση", "Εκτέλεση", "Έναρξη (ή συνέχιση) εκτέλεσης", Qt::Key_F12, "run", kDisabled},
  {&Commands::check, "Έλεγχος για &σφάλματα", "Έλεγχος για σφάλματα", "Έλεγχος για σφάλματα (χωρίς εκτέλεση)", 0, "check", kDisabled},
  {&Commands::step, "&Βηματική εκτέλεση", "Βηματική εκτέλεση", nullptr, 0, "step", kDisabled},
  {&Commands::pause, "&Παύση εκτέλεσης", "Παύση εκτέλεσης", nullptr, 0, "pause", kDisabled},
  {&Commands::runNoBreaks, "Εκτέλεση χωρίς &διακοπές", "Εκτέλεση αγνοώντας τα σημεία διακοπής", "Έναρξη (ή συνέχιση) εκτέλεσης αγνοώντας τα σημεία διακοπής", 0, "run_no_breaks", kDisabled},
  {&Commands::stop, "&Τερματισμός εκτέλεσης", "Τερματισμός εκτέλεσης", nullptr, 0, "stop", kDisabled},
  {&Commands::addBreak, "&Δημιουργία στην τρέχουσα γραμμή", nullptr, nullptr, 0, nullptr, 0},
  {&Commands::removeBreak, "&Απαλοιφή από την τρέχουσα γραμμή", nullptr, nullptr, 0, nullptr, 0},
  {&Commands::removeAllBreaks, "Απαλοιφή &όλων", nullptr, nullptr, 0, nullptr, 0},
  {&Commands::flowchart, "Διά&γραμμα ροής", "Διάγραμμα ροής", nullptr, Qt::Key_F5, "flowchart", kDisabled},
  {&Commands::review, "Ανασκόπηση εκτέλεσης", "Ανασκόπηση εκτέλεσης", nullptr, Qt::Key_F6, "review", kDisabled},
  {&Commands::newProgram, "&Δημιουργία", "Δημιουργία νέου προγράμματος", nullptr, kCtrl | Qt::Key_N, "new", kDisabled},
  {&Commands::open, "Άν&οιγμα...", "Άνοιγμα υπάρχοντος προγράμματος", "Άνοιγμα υπάρχοντος προγράμματος...", kCtrl | Qt::Key_O, "open", 0},
  {&Commands::save, "&Αποθήκευση", "Αποθήκευση προγράμματος", nullptr, kCtrl | Qt::Key_S, "save", kDisabled},
  {&Commands::saveAs, "Αποθήκευση &ως...", nullptr, nullptr, 0, nullptr, kDisabled},
  {&Commands::print, "Εκτύπωση...", nullptr, nullptr, kCtrl | Qt::Key_P, "print", kUnwired},
  {&Commands::printPreview, "Προεπισκόπηση εκτύπωσης...", nullptr, nullptr, 0, nullptr, kUnwired},
  {&Commands::pageSetup, "Διαμόρφωση σελίδας...", nullptr, nullptr, 0, nullptr, kUnwired},
  {&Commands::printLineNumbers, "Αριθμοί γραμμών", nullptr, nullptr, 0, nullptr, kCheckable | kChecked | kUnwired},
  {&Commands::printNow, "Εκτύπωση προγράμματος", "Εκτύπωση προγράμματος", "Εκτύπωση προγράμματος...", 0, "print", kDisabled | kUnwired},
  {&Commands::exportWeb, "Εξαγωγή ως &ιστοσελίδα...", nullptr, nullptr, 0, nullptr, kDisabled | kUnwired},
  {&Commands::exit, "Έ&ξοδος", nullptr, nullptr, 0, nullptr, 0},

  {&Commands::cut, "Αποκοπή", "Αποκοπή επιλεγμένου κειμένου στο Πρόχειρο", nullptr, kCtrl | Qt::Key_X, "cut", kDisabled},
  {&Commands::copy, "Αντιγραφή", "Αντιγραφή επιλεγμένου κειμένου στο Πρόχειρο", nullptr, kCtrl | Qt::Key_C, "copy", kDisabled},
  {&Commands::paste, "Επικόλληση", "Επικόλληση του περιεχομένου του Προχείρου", nullptr, kCtrl | Qt::Key_V, "paste", 0},
  {&Commands::selectAll, "Επιλογή όλων", nullptr, nullptr, kCtrl | Qt::Key_A, nullptr, 0},
  {&Commands::undo, "Αναίρεση", "Αναίρεση", nullptr, 0, "undo", 0},
  {&Commands::redo, "Ακύρωση αναίρεσης", "Ακύρωση αναίρεσης", nullptr, 0, "redo", 0},
  {&Commands::find, "&Εύρεση...", nullptr, nullptr, kCtrl | Qt::Key_F, nullptr, 0},
  {&Commands::replace, "&Αντικατάσταση...", nullptr, nullptr, kCtrl | Qt::Key_R, nullptr, 0},

  {&Commands::lineNumbers, "&Αρίθμηση γραμμών", nullptr, nullptr, Qt::Key_F7, "line_numbers", kCheckable | kChecked},
  {&Commands::dataOption, "Άντ&ληση δεδομένων", nullptr, nullptr, Qt::Key_F8, "data", kCheckable},
  {&Commands::fastSubprograms, "Γρήγορη εκτέλεση υποπρογραμμάτων", nullptr, nullptr, kCtrl | Qt::Key_F8, "fast", kCheckable},
  {&Commands::fontBigger, "&Άυξηση", nullptr, nullptr, kCtrl | Qt::Key_F9, nullptr, 0},
  {&Commands::fontSmaller, "&Μείωση", nullptr, nullptr, kCtrl | Qt::Key_F10, nullptr, 0},
  {&Commands::fontNormal, "&Κανονικό", nullptr, nullptr, kCtrl | Qt::Key_F11, nullptr, 0},
  {&Commands::writeSeparator, "Δια&χωρισμός παραμέτρων στις ΓΡΑΨΕ", nullptr, nullptr, Qt::Key_F9, "separator", kCheckable | kChecked},
  {&Commands::numberFormat, "Μορφή &πραγματικών αριθμών...", nullptr, nullptr, Qt::Key_F10, nullptr, 0},
  {&Commands::fullScreen, "Προβολή πλήρους οθόνης", nullptr, nullptr, Qt::Key_F11, "full_screen", kCheckable},
  {&Commands::folding, "Πτυσσόμενος κώδικας", nullptr, nullptr, 0, "folding", kCheckable | kChecked | kUnwired},
  {&Commands::appearanceWindow, "Εμφάνιση...", nullptr, nullptr, 0, nullptr, kUnwired},

  {&Commands::help, "&Βοήθεια", "Βοήθεια", nullptr, Qt::Key_F1, "help", kUnwired},
  {&Commands::onlineExamples, "Παραδείγματα στο Ασκησιολόγιο...", nullptr, "Απαιτείται σύδνεση με το Διαδίκτυο", 0, "site", 0},
  {&Commands::site, "Επίσκεψη &δικτυακού τόπου", "Επίσκεψη δικτυακού τόπου", nullptr, 0, "site", 0},
  {&Commands::about, "Π&ληροφορίες", "Πληροφορίες", nullptr, 0, "about", kUnwired},
  {&Commands::cycleAppearance, "Εμφάνιση", "Εμφάνιση", "Επιλογή εμφάνισης", 0, "appearance", 0},
  {&Commands::restoreView, "Επαναφορά", nullptr, "Επαναφορά κανονικής προβολής", 0, nullptr, kHidden},

  {&Commands::openData, "Άνοιγμα αρχείου δεδομένων...", "Άνοιγμα αρχείου δεδομένων", nullptr, kCtrl | Qt::SHIFT | Qt::Key_O, "open", kPageLocal},
  {&Commands::saveData, "Αποθήκευση αρχείου δεδομένων...", "Αποθήκευση αρχείου δεδομένων", nullptr, kCtrl | Qt::SHIFT | Qt::Key_S, "save", kDisabled | kPageLocal},

  {&Commands::codeCut, "Αποκοπή", nullptr, nullptr, kCtrl | Qt::Key_X, "cut", kDisabled | kPopup},
  {&Commands::codeCopy, "Αντιγραφή", nullptr, nullptr, kCtrl | Qt::Key_C, "copy", kDisabled | kPopup},
  {&Commands::codePaste, "Επικόλληση", nullptr, nullptr, kCtrl | Qt::Key_V, "paste", kPopup},
  {&Commands::codeSelectAll, "Επιλογή όλων", nullptr, nullptr, kCtrl | Qt::Key_A, nullptr, kDisabled | kPopup},
  {&Commands::codeUndo, "Αναίρεση", nullptr, nullptr, 0, "undo", kPopup},
  {&Commands::codeRedo, "Ακύρωση αναίρεσης", nullptr, nullptr, 0, "redo", kPopup},
  {&Commands::watchSelection, "Παρακολούθηση επιλογής", nullptr, nullptr, 0, nullptr, kDisabled | kPopup},
  {&Commands::dataCut, "Αποκοπή", nullptr, nullptr, kCtrl | Qt::Key_X, "cut", kDisabled | kPopup},
  {&Commands::dataCopy, "Αντιγραφή", nullptr, nullptr, kCtrl | Qt::Key_C, "copy", kDisabled | kPopup},
  {&Commands::dataPaste, "Επικόλληση", nullptr, nullptr, kCtrl | Qt::Key_V, "paste", kPopup},
  {&Commands::dataSelectAll, "Επιλογή όλων", nullptr, nullptr, kCtrl | Qt::Key_A, nullptr, kDisabled | kPopup},
  {&Commands::gutterAddBreak, "Δημιουργία σημείου διακοπής", nullptr, nullptr, 0, nullptr, kPopup},
  {&Commands::gutterRemoveBreak, "Απαλοιφή σημείου διακοπής", nullptr, nullptr, 0, nullptr, kPopup},
  {&Commands::gutterRemoveAllBreaks, "Απαλοιφή όλων των σημείων διακοπής", nullptr, nullptr, 0, nullptr, kPopup},
  {&Commands::consoleCopy, "Αντιγραφή", nullptr, nullptr, kCtrl | Qt::Key_C, "copy", kDisabled | kPopup},
  {&Commands::consoleSelectAll, "Επιλογή όλων", nullptr, nullptr, kCtrl | Qt::Key_A, nullptr, kPopup},
  {&Commands::toolBarCaptions, "Εμφάνιση τίτλων στις εργαλειοθήκες", nullptr, nullptr, 0, nullptr, kCheckable | kChecked | kPopup},
};
// clang-format on

const char* const kUnwiredProperty = "kypsUnwired";

// Creates one action, parented to the window, from a table row.
QAction* createAction(QWidget* window, const CommandEntry& command)
{
  auto* action = new QAction(QString::fromUtf8(command.text), window);
  if (command.buttonText) action->setIconText(QString::fromUtf8(command.buttonText));
  // For example, the step row has no hint, so its tips read "Βηματική εκτέλεση" from the button
  // text.
  const QString hint = QString::fromUtf8(command.hint ? command.hint : command.buttonText ? command.buttonText : "");
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  if (command.key) action->setShortcut(QKeySequence(command.key));
  if (command.icon) action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(command.icon))));
  action->setCheckable(command.flags & kCheckable);
  // setChecked has no effect on an action that is not checkable, so this must follow setCheckable,
  // and kChecked needs kCheckable.
  action->setChecked(command.flags & kChecked);
  action->setVisible(!(command.flags & kHidden));
  // Recorded on the action so that later SetEnabledIfWired calls keep it disabled until it is
  // marked wired.
  if (command.flags & kUnwired) MarkWired(action, false);
  // For example, print carries only kUnwired, yet it starts disabled.
  action->setEnabled(!(command.flags & (kDisabled | kUnwired)));
  // A pop-up item shows the shortcut of the main command, which does the same.
  if (command.flags & kPopup)
    action->setShortcutContext(Qt::WidgetShortcut);
  else if (command.flags & kPageLocal)
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  else
    window->addAction(action);
  // Only actions that reached window->addAction have shortcuts that work anywhere in the window.
  // The others depend on the widget they are later added to.
  return action;
}

// Builds a titled menu, parented to the window, that holds the given actions in order. The actions
// stay owned by the window.
QMenu* submenu(QWidget* window, const char* title, std::initializer_list<QAction*> actions)
{
  auto* menu = new QMenu(QString::fromUtf8(title), window);
  menu->addActions(actions);
  return menu;
}

}  // namespace

// Returns the struct by value; the actions and menus it points to are owned by the window.
Commands CreateCommands(QWidget* window)
{
  Commands c;
  // Every member named in the table is set here; the example list and the menus are filled below.
  for (const CommandEntry& command : kCommandTable) c.*command.member = createAction(window, command);
  // One plain action per entry of Examples(), in its order, with no shortcut, tip or wiring.
  for (const Example& example : Examples()) {
    auto* action = new QAction(QString::fromUtf8(example.caption), window);
    c.examples << action;
  }
  c.breakpointsMenu = submenu(window, "Σημεία δια&κοπής", {c.addBreak, c.removeBreak, c.removeAllBreaks});
  // The breakpoints submenu starts disabled as a whole; ApplyProgramTextState enables it together
  // with the program text.
  c.breakpointsMenu->menuAction()->setEnabled(false);
  c.printMenu = submenu(window, "Εκτύ&πωση", {c.print, c.printPreview, c.pageSetup, c.printLineNumbers});
  c.printMenu->menuAction()->setEnabled(false);
  // The print submenu is also marked unwired, so SetEnabledIfWired keeps it disabled even for a
  // non-blank program until it is marked wired.
  MarkWired(c.printMenu->menuAction(), false);
  c.fontSizeMenu = submenu(window, "Μέγεθος &γραμματοσειράς", {c.fontBigger, c.fontSmaller, c.fontNormal});
  c.examplesMenu = new QMenu(QStringLiteral("&Παραδείγματα..."), window);
  c.examplesMenu->addActions(c.examples);
  // The separator sets the online item apart from the local examples.
  c.examplesMenu->addSeparator();
  c.examplesMenu->addAction(c.onlineExamples);
  // Menus hide tool tips by default; this shows the online item's hint.
  c.examplesMenu->setToolTipsVisible(true);
  return c;
}

// Stores the inverse flag in a dynamic property, so an action never marked has no property and
// reads as wired.
void MarkWired(QAction* action, bool wired)
{
  action->setProperty(kUnwiredProperty, !wired);
}

bool IsWired(const QAction* action)
{
  // A missing property gives an invalid QVariant whose toBool is false, so unmarked actions count
  // as wired.
  return !action->property(kUnwiredProperty).toBool();
}

void SetEnabledIfWired(QAction* action, bool enabled)
{
  // The action is enabled only when the caller's condition holds and the action is wired. For
  // example, printNow stays disabled while unwired, even with program text present.
  action->setEnabled(enabled && IsWired(action));
}

}  // namespace kyps::ide
