/*
 * Reads a program file into a session, and writes engine texts to standard error as UTF-8.
 */
#include "load_program.h"

#include <iostream>

#include "core/program_file.h"

namespace kyps::cli {

void PrintError(const Text& message) { std::cerr << toUtf8(message) << '\n'; }

bool LoadProgram(Session& s, const std::string& path)
{
  const ProgramFile file = ReadProgramFile(path);
  if (file.problem != FileProblem::None) {
    std::cerr << "kypselida: " << path << ": " << toUtf8(file.message) << '\n';
    return false;
  }
  // The editor lines are replaced as a whole; a failed read returns before this and leaves s.code
  // as it was.
  s.code = SplitLines(file.text);
  return true;
}

}  // namespace kyps::cli
