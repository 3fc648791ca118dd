/*
 * Writes the fixed status pages of the message pane: checking, no errors, welcome, running,
 * finished and interrupted. Each page goes through writeFixedPage, which first drops the help
 * topic and withdraws its offer, so a topic from an earlier error never stays beside one of these
 * pages.
 */
#include "pages.h"

#include "markup.h"

namespace kyps {
namespace {

void writeFixedPage(Session& s, const Text& rows)
{
  s.helpTopic.clear();
  s.ui->helpTopicOffered({}, {});
  s.ui->messagePageWritten("<body>" + rows + "</body>");
}

Text row(const Text& text) { return RowPrefix() + text + RowEnd(); }

}  // namespace

void DisplayChecking(Session& s) { writeFixedPage(s, row(CP("Γίνεται έλεγχος για σφάλματα..."))); }

void DisplayCorrect(Session& s)
{
  writeFixedPage(s, row(CP("Δεν εντοπίστηκαν σφάλματα.")));
  // Set after the page is written; this is the only fixed page that changes run state.
  s.run.CheckPassed = true;
}

void DisplayWelcome(Session& s)
{
  // A first cell 100 wide, instead of the default 20, indents the greeting further.
  writeFixedPage(s, RowPrefix(false, "100") + CP("<br>Καλωσορίσατε στη <b>Κυψελίδα</b> !") + RowEnd());
}

void DisplayExecStart(Session& s)
{
  writeFixedPage(s, row(CP("Δεν εντοπίστηκαν σφάλματα.")) + "<hr>" +
                        row(CP("Η εκτέλεση είναι σε εξέλιξη...")));
}

void DisplayExecSucc(Session& s) { writeFixedPage(s, row(CP("Η εκτέλεση ολοκληρώθηκε με επιτυχία."))); }

void DisplayExecInterrupted(Session& s)
{
  writeFixedPage(s, row(CP("Η εκτέλεση τερματίστηκε από το χρήστη.")));
}

}  // namespace kyps
