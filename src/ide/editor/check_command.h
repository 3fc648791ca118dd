#pragma once
// The check command as the window runs it: the editor's text becomes the
// session's lines, and the engine checks them.
#include <QString>

#include "core/session.h"

namespace kyps::ide {

// The editor's text becomes the session's lines, as every command that checks
// or runs the program needs. A character that Windows-1253 cannot hold is
// reported as the command's error, on its line and column, and false returned:
// the engine never works on a text with characters left out.
bool TakeEditorText(Session& s, const QString& editorText);

// The check command; true when the program passed.
bool CheckEditorText(Session& s, const QString& editorText);

}  // namespace kyps::ide
