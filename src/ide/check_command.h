#pragma once
// The check command as the window runs it: the editor's text becomes the
// session's lines, and the engine checks them.
#include <QString>

#include "core/session.h"

namespace kyps::ide {

// Returns true when the program passed. A character that Windows-1253 cannot
// hold is the check's error, on its line and column, before any other stage:
// the engine never sees a text with characters left out.
bool CheckEditorText(Session& s, const QString& editorText);

}  // namespace kyps::ide
