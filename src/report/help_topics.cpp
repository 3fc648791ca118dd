/*
 * Maps the first word of a statement to its help page, looked up with resources::find under
 * help-topics/ and converted from UTF-8. Sixteen words lead to thirteen pages, because some
 * opening and closing words share one page.
 */
#include "help_topics.h"

#include <utility>

#include "resources.h"

namespace kyps {

Text HelpTopicFor(std::string_view firstWord)
{
  static const std::pair<const char*, const char*> kTopics[] = {
      {"ΠΡΟΓΡΑΜΜΑ", "PROGRAMMA"},
      {"ΣΤΑΘΕΡΕΣ", "STAUERES"},
      {"ΜΕΤΑΒΛΗΤΕΣ", "METABLHTES"},
      {"ΔΙΑΒΑΣΕ", "DIABASE"},
      {"ΓΡΑΨΕ", "GRACE"},
      {"ΑΝ", "AN"},
      {"ΕΠΙΛΕΞΕ", "EPILEKSE"},
      {"ΓΙΑ", "GIA"},
      {"ΟΣΟ", "OSO"},
      {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "MEXRIS_OTOY"},
      {"ΜΕΧΡΙΣ_ΟΤΟΥ", "MEXRIS_OTOY"},
      {"ΣΥΝΑΡΤΗΣΗ", "SYNARTHSH"},
      {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "SYNARTHSH"},
      {"ΔΙΑΔΙΚΑΣΙΑ", "DIADIKASIA"},
      {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "DIADIKASIA"},
      {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "TELOS_PROGRAMMATOS"},
  };
  for (auto [word, topic] : kTopics) {
    // The table is written in UTF-8, and each entry is converted to Text before comparing, so
    // firstWord must already be in Text's encoding. Matching is exact and goes through the table
    // in order.
    if (firstWord != fromUtf8Literal(word)) continue;
    // The page is looked up again on every call, by its topic name.
    const auto page = resources::find(std::string("help-topics/") + topic + ".html");
    return fromUtf8(page).text;
  }
  return {};
}

}  // namespace kyps
