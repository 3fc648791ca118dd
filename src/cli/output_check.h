#pragma once
// Standard output that could not be written: the output of a verb is its
// result, so a full disk or a closed descriptor is an error, not a success.

#include <iosfwd>

namespace kyps::cli {

// True while everything written to `out` has reached it so far; call it
// right after a write, so that the reason of a failure is still known.
bool OutputIntact(const std::ostream& out);

// Flushes standard output; when some of it was lost, says why on standard
// error and gives kUnusable, else `code`. A reader that went away (a closed
// pipe, as behind `| head`) is not worth a message: it wanted no more.
int FinishOutput(int code);

}  // namespace kyps::cli
