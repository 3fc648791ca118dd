#pragma once
// The rules that enable and disable commands as the program text, the
// selections, the data text and the clipboard change.
namespace kyps::ide {

struct Commands;

// Program-text commands: enabled exactly when the program is not blank.
// A change of the text (not the start-up) also enables "&Δημιουργία".
void ApplyProgramTextState(const Commands& c, bool notBlank);
void ApplyProgramTextChange(const Commands& c, bool notBlank);

// Selection commands of the main menu, the tool bar and the editors' pop-ups.
void ApplyProgramSelection(const Commands& c, bool hasSelection);
void ApplyDataSelection(const Commands& c, bool hasSelection);
void ApplyConsoleSelection(const Commands& c, bool hasSelection);

// Data commands: save and the data pop-up's "Επιλογή όλων".
void ApplyDataText(const Commands& c, bool notBlank);

// Paste commands follow the clipboard: plain text that is not empty.
void ApplyClipboard(const Commands& c);

}  // namespace kyps::ide
