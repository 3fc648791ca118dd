/*
 * Supplies Greek replacements for Qt's built-in English strings through a translator that looks
 * each request up in a fixed table. Qt calls translate with a class context and the English source
 * text. A row matching both returns its Greek text; anything else returns an empty string, so Qt
 * keeps its own wording. InstallGreekStandardTexts creates this translator once, parents it to the
 * application object and installs it for the whole application. The same English text can appear
 * under several contexts because each Qt class asks under its own name.
 */
#include "ide/widgets/standard_texts.h"

#include <QCoreApplication>
#include <cstring>

namespace kyps::ide {
namespace {

// One table row: the context and English text together are the lookup key, and the Greek text is
// the result. All three are string literals with static storage, so a row holds only pointers.
struct StandardText {
  // The Qt class name under which the string is requested. The same English text under two
  // contexts needs two rows, as "OK" has here.
  const char* context;
  // Compared byte for byte, so the access-key ampersand, the dots and the line breaks must match
  // exactly; for example, "&Yes" does not match "Yes".
  const char* english;  // as Qt's source has it
  // Decoded as UTF-8 on each hit. An ampersand marks the Greek access key, so the letter after it
  // becomes the mnemonic.
  const char* greek;
};

// The buttons match the captions of the program's own questions.
constexpr StandardText kTexts[] = {
    {"QPlatformTheme", "&Yes", "&Ναι"},
    {"QPlatformTheme", "&No", "Ό&χι"},
    {"QPlatformTheme", "OK", "ΟΚ"},
    {"QPlatformTheme", "Cancel", "Άκυρο"},
    {"QPlatformTheme", "Open", "Άνοιγμα"},
    {"QPlatformTheme", "Save", "Αποθήκευση"},
    {"QPlatformTheme", "Save All", "Αποθήκευση όλων"},
    {"QPlatformTheme", "Close", "Κλείσιμο"},
    {"QPlatformTheme", "Discard", "Απόρριψη"},
    {"QPlatformTheme", "Apply", "Εφαρμογή"},
    {"QPlatformTheme", "Reset", "Επαναφορά"},
    {"QPlatformTheme", "Restore Defaults", "Επαναφορά προεπιλογών"},
    {"QPlatformTheme", "Help", "Βοήθεια"},
    {"QPlatformTheme", "Abort", "Διακοπή"},
    {"QPlatformTheme", "Retry", "Επανάληψη"},
    {"QPlatformTheme", "Ignore", "Παράβλεψη"},
    {"QPlatformTheme", "Yes to &All", "Ναι σε ό&λα"},
    {"QPlatformTheme", "N&o to All", "Ό&χι σε όλα"},
    {"QDialogButtonBox", "OK", "ΟΚ"},
    {"QMessageBox", "Show Details...", "Εμφάνιση λεπτομερειών..."},
    {"QMessageBox", "Hide Details...", "Απόκρυψη λεπτομερειών..."},
    {"QInputDialog", "Enter a value:", "Δώστε μια τιμή:"},

    {"QFileDialog", "Look in:", "Αναζήτηση σε:"},
    {"QFileDialog", "File &name:", "Όνομα &αρχείου:"},
    {"QFileDialog", "Files of type:", "Αρχεία τύπου:"},
    {"QFileDialog", "Directory:", "Φάκελος:"},
    {"QFileDialog", "&Open", "Ά&νοιγμα"},
    {"QFileDialog", "&Save", "Αποθή&κευση"},
    {"QFileDialog", "&Choose", "&Επιλογή"},
    {"QFileDialog", "Open", "Άνοιγμα"},
    {"QFileDialog", "Save As", "Αποθήκευση ως"},
    {"QFileDialog", "Find Directory", "Αναζήτηση φακέλου"},
    {"QFileDialog", "Back", "Πίσω"},
    {"QFileDialog", "Go back", "Πίσω"},
    {"QFileDialog", "Forward", "Εμπρός"},
    {"QFileDialog", "Go forward", "Εμπρός"},
    {"QFileDialog", "Parent Directory", "Γονικός φάκελος"},
    {"QFileDialog", "Go to the parent directory", "Μετάβαση στον γονικό φάκελο"},
    {"QFileDialog", "Create New Folder", "Δημιουργία νέου φακέλου"},
    {"QFileDialog", "Create a New Folder", "Δημιουργία νέου φακέλου"},
    {"QFileDialog", "New Folder", "Νέος φάκελος"},
    {"QFileDialog", "&New Folder", "&Νέος φάκελος"},
    {"QFileDialog", "List View", "Λίστα"},
    {"QFileDialog", "Change to list view mode", "Προβολή λίστας"},
    {"QFileDialog", "Detail View", "Λεπτομέρειες"},
    {"QFileDialog", "Change to detail view mode", "Προβολή λεπτομερειών"},
    {"QFileDialog", "Sidebar", "Πλευρική στήλη"},
    {"QFileDialog", "List of places and bookmarks", "Θέσεις και σελιδοδείκτες"},
    {"QFileDialog", "Recent Places", "Πρόσφατες θέσεις"},
    {"QFileDialog", "Remove", "Αφαίρεση"},
    {"QFileDialog", "&Rename", "&Μετονομασία"},
    {"QFileDialog", "&Delete", "&Διαγραφή"},
    {"QFileDialog", "Delete", "Διαγραφή"},
    {"QFileDialog", "Show &hidden files", "Εμφάνιση &κρυφών αρχείων"},
    {"QFileDialog", "Show ", "Εμφάνιση "},
    {"QFileDialog", "Files", "Αρχεία"},
    {"QFileDialog", "Directories", "Φάκελοι"},
    {"QFileDialog", "All Files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "All files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "Το «%1» υπάρχει ήδη.\nΝα αντικατασταθεί;"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nΔεν βρέθηκε το αρχείο.\nΕλέγξτε ότι δόθηκε το σωστό όνομα αρχείου."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nΔεν βρέθηκε ο φάκελος.\nΕλέγξτε ότι δόθηκε το σωστό όνομα φακέλου."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "Το «%1» προστατεύεται από εγγραφή.\nΝα διαγραφεί παρ' όλα αυτά;"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Να διαγραφεί το «%1»;"},
    {"QFileDialog", "Could not delete directory.", "Ο φάκελος δεν διαγράφηκε."},
    {"QFileSystemModel", "Name", "Όνομα"},
    {"QFileSystemModel", "Size", "Μέγεθος"},
    {"QFileSystemModel", "Type", "Τύπος"},
    {"QFileSystemModel", "Kind", "Είδος"},
    {"QFileSystemModel", "Date Modified", "Ημερομηνία τροποποίησης"},
    {"QFileSystemModel", "Computer", "Υπολογιστής"},
    {"QFileSystemModel", "My Computer", "Ο υπολογιστής μου"},
    {"QAbstractFileIconProvider", "File", "Αρχείο"},
    {"QAbstractFileIconProvider", "Folder", "Φάκελος"},
    {"QAbstractFileIconProvider", "File Folder", "Φάκελος αρχείων"},
    {"QAbstractFileIconProvider", "Drive", "Μονάδα δίσκου"},
    {"QAbstractFileIconProvider", "Shortcut", "Συντόμευση"},
    {"QAbstractFileIconProvider", "Alias", "Ψευδώνυμο"},
    {"QAbstractFileIconProvider", "Unknown", "Άγνωστο"},

    {"QLineEdit", "&Undo", "&Αναίρεση"},
    {"QLineEdit", "&Redo", "Ακύρωση α&ναίρεσης"},
    {"QLineEdit", "Cu&t", "Απο&κοπή"},
    {"QLineEdit", "&Copy", "Αντι&γραφή"},
    {"QLineEdit", "&Paste", "Επι&κόλληση"},
    {"QLineEdit", "Delete", "Διαγραφή"},
    {"QLineEdit", "Select All", "Επιλογή όλων"},
    {"QWidgetTextControl", "&Undo", "&Αναίρεση"},
    {"QWidgetTextControl", "&Redo", "Ακύρωση α&ναίρεσης"},
    {"QWidgetTextControl", "Cu&t", "Απο&κοπή"},
    {"QWidgetTextControl", "&Copy", "Αντι&γραφή"},
    {"QWidgetTextControl", "&Paste", "Επι&κόλληση"},
    {"QWidgetTextControl", "Delete", "Διαγραφή"},
    {"QWidgetTextControl", "Select All", "Επιλογή όλων"},
    {"QWidgetTextControl", "Copy &Link Location", "Αντιγραφή &διεύθυνσης συνδέσμου"},

    {"QScrollBar", "Scroll here", "Κύλιση εδώ"},
    {"QScrollBar", "Top", "Αρχή"},
    {"QScrollBar", "Bottom", "Τέλος"},
    {"QScrollBar", "Left edge", "Αριστερό άκρο"},
    {"QScrollBar", "Right edge", "Δεξί άκρο"},
    {"QScrollBar", "Page up", "Μία σελίδα πάνω"},
    {"QScrollBar", "Page down", "Μία σελίδα κάτω"},
    {"QScrollBar", "Page left", "Μία σελίδα αριστερά"},
    {"QScrollBar", "Page right", "Μία σελίδα δεξιά"},
    {"QScrollBar", "Scroll up", "Κύλιση πάνω"},
    {"QScrollBar", "Scroll down", "Κύλιση κάτω"},
    {"QScrollBar", "Scroll left", "Κύλιση αριστερά"},
    {"QScrollBar", "Scroll right", "Κύλιση δεξιά"},
};

}  // namespace

// An empty result leaves Qt's English text.
QString GreekStandardTexts::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const
{
  // A null context or text would make strcmp undefined, so such requests get the empty result at
  // once and keep Qt's English.
  if (!context || !sourceText) return {};
  // Linear scan of the whole table on every request. The first row matching both context and text
  // wins, so a repeated pair further down is never reached.
  for (const StandardText& t : kTexts)
    if (std::strcmp(t.context, context) == 0 && std::strcmp(t.english, sourceText) == 0)
      return QString::fromUtf8(t.greek);
  // The disambiguation and plural count are ignored, so a miss depends on context and text alone.
  return {};
}

void InstallGreekStandardTexts()
{
  // Remembers the installed translator so that a second call returns at the next line without
  // installing another.
  static GreekStandardTexts* texts = nullptr;
  if (texts) return;
  // Parented to the application object, which then owns and deletes it. This needs the
  // QCoreApplication to exist before the call.
  texts = new GreekStandardTexts(QCoreApplication::instance());
  // Qt searches translators in the reverse order of installation, so this table is consulted
  // before translators installed earlier.
  QCoreApplication::installTranslator(texts);
}

}  // namespace kyps::ide
