/*
 * Lists the example programs as menu captions paired with resource paths, and turns a resource's
 * bytes into editor text.
 */
#include "ide/files/examples.h"

#include "resources.h"

namespace kyps::ide {

std::span<const Example> Examples()
{
  // The table is a function-local static, so the span returned below stays valid for the whole run
  // of the program.
  static const Example kExamples[] = {
      {"1. Εμφάνιση ρόμβου", "examples/01_rombos.psc"},
      {"2. Εύρεση μεγίστου", "examples/02_megisto.psc"},
      {"3. Απομόνωση ψηφίων", "examples/03_psifia.psc"},
      {"4. Δόμηση χρονικής διάρκειας", "examples/04_diarkeia.psc"},
      {"5. Επίλυση δευτεροβάθμιας εξίσωσης", "examples/05_deyterovathmia.psc"},
      {"6. Άθροισμα πινάκων", "examples/06_athroisma_pinakon.psc"},
      {"7. Εύρεση τιμής σε πίνακα", "examples/07_anazitisi.psc"},
      {"8. Εύρεση μεγίστου σε πίνακα", "examples/08_megisto_pinaka.psc"},
      {"9. ΤΜΗΜΑΤΙΚΟΣ ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ - Διαδικασίες", "examples/09_diadikasies.psc"},
      {"10. ΤΜΗΜΑΤΙΚΟΣ ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ - Συναρτήσεις", "examples/10_synartiseis.psc"},
      {"11. ΤΜΗΜΑΤΙΚΟΣ ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ - Ταξινόμηση φυσσαλίδας", "examples/11_taksinomisi.psc"},
  };
  return kExamples;
}

QString ExampleText(const Example& example)
{
  const std::string_view text = resources::find(example.resource);
  // The resource is decoded as UTF-8 using its explicit length, so it need not end in a NUL byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kyps::ide
