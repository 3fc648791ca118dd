/*
 * Walks the rows of StrucTable2 in order and checks that each statement stands in its right
 * section. A Sections value records which unit is open (main program, procedure or function) and
 * which part of it the walk is in (constants, variables or body). judge rules on each row and then
 * moves that state on. Rows with an empty kind, an unknown kind or "..." in p4 are skipped. The
 * walk stops at the first misplaced row, which gets the only error reported.
 */
#include "block_checks.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/classifier.h"

namespace kyps {
namespace {

// Where the walk stands.
struct Sections {
  bool main = false, procedure = false, function = false;
  bool constants = false, variables = false, body = false;
  // This flag is never cleared. It is what tells "before the main program" apart from "after it"
  // once ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ has reset main and body.
  bool programSeen = false;  // a ΠΡΟΓΡΑΜΜΑ has been met

  bool unit() const { return main || procedure || function; }
  bool any() const { return unit() || constants || variables || body; }
};

// When wrong is set, the caller reports msg, or the default "Λάθος θέση" text if msg is empty,
// with hint attached.
struct Verdict {
  bool wrong = false;
  Text msg;   // empty: "Λάθος θέση της εντολής " K "."
  Text hint;
};

// Judges the row of kind k and moves the walk on when it stands right.
Verdict judge(Sections& a, const Text& k)
{
  // Each branch builds its verdict from the state before the row and only then moves the state.
  // The state moves even for a wrong row, but the caller stops there. Example: ΠΡΟΓΡΑΜΜΑ after a
  // ΔΙΑΔΙΚΑΣΙΑ finds procedure set, so it is wrong.
  if (k == CP("ΠΡΟΓΡΑΜΜΑ")) {
    // A second ΠΡΟΓΡΑΜΜΑ is out of place too, wherever it stands.
    Verdict v{a.any() || a.programSeen, {}, CP("Πριν από την εντολή ΠΡΟΓΡΑΜΜΑ επιτρέπονται μόνο γραμμές σχολίων.")};
    a.main = a.programSeen = true;
    return v;
  }
  if (k == CP("ΔΙΑΔΙΚΑΣΙΑ") || k == CP("ΣΥΝΑΡΤΗΣΗ")) {
    // A module written before ΠΡΟΓΡΑΜΜΑ would be run as if it were the main program.
    const bool procedure = k == CP("ΔΙΑΔΙΚΑΣΙΑ");
    // In a correct program, after ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ every flag except programSeen is false. That
    // is the only state in which a module header is right.
    Verdict v{a.any() || !a.programSeen, {},
              procedure ? CP("Οι διαδικασίες πρέπει να τοποθετούνται μετά την ολοκλήρωση του κύριου προγράμματος.")
                        : CP("Οι συναρτήσεις πρέπει να τοποθετούνται μετά την ολοκλήρωση του κύριου προγράμματος.")};
    (procedure ? a.procedure : a.function) = true;
    return v;
  }
  if (k == CP("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ")) {
    // The end of a unit needs the unit open and its body reached. No declaration section may still
    // be open and no other unit may be set. The end then clears the unit and the body.
    Verdict v{!a.main || !a.body || a.constants || a.variables || a.procedure || a.function, {},
              CP("Η εντολή ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές του κύριου "
                 "προγράμματος.")};
    a.main = a.body = false;
    return v;
  }
  if (k == CP("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ")) {
    Verdict v{a.main || !a.body || a.constants || a.variables || a.function || !a.procedure, {},
              CP("Η εντολή ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΑΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές μιας διαδικασίας.")};
    a.procedure = a.body = false;
    return v;
  }
  if (k == CP("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ")) {
    Verdict v{a.main || !a.body || a.constants || a.variables || a.procedure || !a.function, {},
              CP("Η εντολή ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές μιας συνάρτησης.")};
    a.function = a.body = false;
    return v;
  }
  if (k == CP("ΣΤΑΘΕΡΕΣ")) {
    // ΣΤΑΘΕΡΕΣ is right only straight after a header: a unit is open and no section has begun yet.
    // It switches the variables section off.
    Verdict v{!a.unit() || a.constants || a.variables || a.body, {},
              CP("Η εντολή ΣΤΑΘΕΡΕΣ πρέπει να τοποθετείται αμέσως μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, "
                 "ΔΙΑΔΙΚΑΣΙΑ, ΣΥΝΑΡΤΗΣΗ.")};
    a.constants = true;
    a.variables = false;
    return v;
  }
  // "=" rows are constant declarations and "<--" rows are assignments. Neither moves the walk on,
  // so several may follow one another.
  if (k == "=")
    return {!a.unit() || !a.constants || a.variables || a.body, CP("Λάθος θέση δήλωσης ΣΤΑΘΕΡΑΣ."),
            CP("Οι δηλώσεις σταθερών πρέπει να τοποθετούνται αμέσως μετά από την εντολή ΣΤΑΘΕΡΕΣ.")};
  if (k == "<--")
    return {!a.unit() || a.constants || a.variables || !a.body, CP("Λάθος θέση της εντολής εκχώρησης."),
            CP("Οι εντολές εκχώρησης πρέπει να τοποθετούνται στο εσωτερικό του κύριου προγράμματος ή κάποιου "
               "υποπρογράμματος, μετά από την εντολή ΑΡΧΗ.")};
  if (k == CP("ΜΕΤΑΒΛΗΤΕΣ")) {
    // ΜΕΤΑΒΛΗΤΕΣ may follow the header directly or come after ΣΤΑΘΕΡΕΣ. It is wrong after another
    // ΜΕΤΑΒΛΗΤΕΣ or inside a body.
    Verdict v{(!a.unit() && !a.constants) || a.variables || a.body, {},
              CP("Η εντολή ΜΕΤΑΒΛΗΤΕΣ πρέπει να τοποθετείται αμέσως μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, "
                 "ΔΙΑΔΙΚΑΣΙΑ, ΣΥΝΑΡΤΗΣΗ ή μετά από τις δηλώσεις ΣΤΑΘΕΡΩΝ (αν υπάρχουν).")};
    a.variables = true;
    a.constants = false;
    return v;
  }
  if (k == CP("ΑΡΧΗ")) {
    // ΑΡΧΗ opens the body and closes both declaration sections. Because body stays set, a second
    // ΑΡΧΗ in the same unit is wrong.
    Verdict v{(!a.unit() && !a.constants && !a.variables) || a.body, {},
              CP("Η εντολή ΑΡΧΗ πρεπει να τοποθετείται μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, ΔΙΑΔΙΚΑΣΙΑ, "
                 "ΣΥΝΑΡΤΗΣΗ ή μετά από τις δηλώσεις ΣΤΑΘΕΡΩΝ/ΜΕΤΑΒΛΗΤΩΝ (αν υπάρχουν)")};
    a.body = true;
    a.constants = a.variables = false;
    return v;
  }
  if (IsDeclarationKind(k))
    return {!a.unit() || a.constants || !a.variables || a.body, {},
            CP("Οι δηλώσεις μεταβλητών πρέπει να τοποθετούνται αμέσως μετά από την εντολή ΜΕΤΑΒΛΗΤΕΣ.")};
  // Every other kind belongs to a body and leaves the walk where it is.
  return {!a.unit() || a.constants || a.variables || !a.body, {},
          CP("Η εντολή αυτή πρέπει να τοποθετείται μέσα στο κύριο πρόγραμμα ή μέσα σε κάποιο υποπρόγραμμα, πάντα "
             "μετά από την εντολή ΑΡΧΗ.")};
}

}  // namespace

void CheckForUnproperStructure(Session& s)
{
  Sections at;
  for (const StrucRow2& row : s.StrucTable2) {
    const Text k = row.kind();
    // Later elements of a list and parameter rows stand where their statement stands.
    if (k.empty() || k == UnknownKind() || row.p4 == "...") continue;
    const Verdict v = judge(at, k);
    if (!v.wrong) continue;
    const Text msg = v.msg.empty() ? CP("Λάθος θέση της εντολής ") + KeywordText(k) + "." : v.msg;
    CreateError(s, row.Line, 0, 0, msg, {}, v.hint);
    // Only the first misplaced row is reported.
    return;
  }
}

}  // namespace kyps
