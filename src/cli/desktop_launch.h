#pragma once
// `kypselida` with no verb, or with a program file, starts the desktop program
// kypselida-ide that lies beside it; the command-line tool itself never needs
// a display.
#include <span>
#include <string>

namespace kyps::cli {

// A first argument that names a program file rather than a verb: an existing
// path, or a name with a folder or an extension ("μέσος.psc", "./άσκηση").
bool NamesProgramFile(const std::string& arg);

// Replaces this process with the desktop program, passing args on. Returns
// only when it cannot be started, after saying why on standard error.
int StartDesktopProgram(std::span<const std::string> args);

}  // namespace kyps::cli
