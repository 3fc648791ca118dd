#pragma once

namespace kyps::cli {

enum ExitCode : int {
  kOk = 0,
  kProgramError = 1,  // the program has an error (check or run time)
  kUnusable = 2,      // a file cannot be used, or the command line is wrong
  kInputEnded = 3,    // run: standard input ended while ΔΙΑΒΑΣΕ waited for a value
  kStopped = 4,       // run: --max-ticks stopped the run
};

}  // namespace kyps::cli
