#pragma once
// The fixed pages of the message pane.
#include "core/session.h"

namespace kyps {

void DisplayChecking(Session& s);        // "Γίνεται έλεγχος για σφάλματα..."
void DisplayCorrect(Session& s);         // "Δεν εντοπίστηκαν σφάλματα."; sets CheckPassed
void DisplayWelcome(Session& s);
void DisplayExecStart(Session& s);
void DisplayExecSucc(Session& s);
void DisplayExecInterrupted(Session& s);

}  // namespace kyps
