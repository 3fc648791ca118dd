// kypselida: the command-line front end for teachers and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "check_verb.h"
#include "desktop_launch.h"
#include "eval_verb.h"
#include "exit_codes.h"
#include "flowchart_verb.h"
#include "output_check.h"
#include "run_verb.h"

namespace {

// Help text, printed by --help and after an unknown command; its exit codes are those of ExitCode.
constexpr const char* kUsage =
    "Χρήση: kypselida [ΑΡΧΕΙΟ]          ανοίγει το γραφικό περιβάλλον (με το πρόγραμμα)\n"
    "       kypselida ΕΝΤΟΛΗ [ΕΠΙΛΟΓΕΣ]\n"
    "\n"
    "Εντολές:\n"
    "  check ΑΡΧΕΙΟ [--html] [--dump]\n"
    "                          ελέγχει το πρόγραμμα και τυπώνει το πρώτο σφάλμα\n"
    "                          (--html: τη σελίδα του μηνύματος όπως είναι,\n"
    "                          --dump: και τους πίνακες που έφτιαξε ο έλεγχος)\n"
    "  eval [--trace] ΕΚΦΡΑΣΗ  υπολογίζει μια έκφραση και τυπώνει την τιμή και τον\n"
    "                          τύπο της, χωρισμένα με tab (--trace: η διαγνωστική\n"
    "                          ανίχνευση του υπολογισμού στην έξοδο σφαλμάτων)\n"
    "  flowchart ΑΡΧΕΙΟ [-o ΕΙΚΟΝΑ.svg]\n"
    "                          ελέγχει το πρόγραμμα και γράφει το διάγραμμα ροής\n"
    "                          του σε εικόνα SVG (χωρίς -o: στην έξοδο)\n"
    "  run ΑΡΧΕΙΟ [--data ΑΡΧΕΙΟ] [--decimals N] [--no-separator] [--max-ticks N] [--stats]\n"
    "                          εκτελεί το πρόγραμμα: η οθόνη του στην έξοδο, η ΔΙΑΒΑΣΕ\n"
    "                          διαβάζει γραμμές της εισόδου ή τιμές του αρχείου δεδομένων\n"
    "                          (--decimals: δεκαδικά ψηφία των πραγματικών, 0 έως 15,\n"
    "                          --no-separator: χωρίς κενό μετά από κάθε τιμή της ΓΡΑΨΕ,\n"
    "                          --max-ticks: διακοπή μετά από N βήματα,\n"
    "                          --stats: βήματα, γραμμές και χρόνος στην έξοδο σφαλμάτων)\n"
    "\n"
    "Επιλογές:\n"
    "  --help                  αυτή η βοήθεια\n"
    "  --version               η έκδοση\n"
    "\n"
    "Κωδικοί εξόδου: 0 χωρίς σφάλματα, 1 σφάλμα στο πρόγραμμα ή στην έκφραση,\n"
    "2 το αρχείο δεν μπορεί να χρησιμοποιηθεί ή λάθος στη γραμμή εντολών,\n"
    "3 η είσοδος τελείωσε ενώ η ΔΙΑΒΑΣΕ περίμενε τιμή, 4 διακοπή από το --max-ticks.\n";

}  // namespace

namespace {

// Chooses the verb from the first argument and passes the rest to that verb; options given before
// a verb are not recognised.
int runVerb(const std::vector<std::string>& args)
{
  // With no arguments at all, the desktop program starts without a program.
  if (args.empty()) return kyps::cli::StartDesktopProgram(args);
  const std::string verb = args.front();
  // Verbs see only the words after their own name.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (verb == "--help" || verb == "-h" || verb == "help") {
    std::cout << kUsage;
    return kyps::cli::kOk;
  }
  if (verb == "--version") {
    std::cout << "kypselida " << KYPS_VERSION << '\n';
    return kyps::cli::kOk;
  }
  if (verb == "check") return kyps::cli::CheckVerb(rest);
  if (verb == "eval") return kyps::cli::EvalVerb(rest);
  if (verb == "flowchart") return kyps::cli::FlowchartVerb(rest);
  if (verb == "run") return kyps::cli::RunVerb(rest);
  // A first word that is not an option and that NamesProgramFile accepts opens the desktop
  // program, which is given the whole argument list including that file name.
  if (!verb.starts_with("-") && kyps::cli::NamesProgramFile(verb))
    return kyps::cli::StartDesktopProgram(args);
  // Anything else, including an unknown option, gives the message and the help text on standard
  // error, and kUnusable.
  std::cerr << "kypselida: άγνωστη εντολή «" << verb << "»\n\n" << kUsage;
  return kyps::cli::kUnusable;
}

}  // namespace

int main(int argc, char** argv)
{
  // argv + 1 skips the program's own name. Every verb's code passes through FinishOutput, so a
  // standard output that lost data turns even kOk into kUnusable.
  return kyps::cli::FinishOutput(runVerb(std::vector<std::string>(argv + 1, argv + argc)));
}
