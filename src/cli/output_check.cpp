/*
 * Tracks whether standard output has lost any data. OutputIntact records the errno of the first
 * failed stream state in one file-wide variable, and later calls keep that first reason.
 * FinishOutput flushes both the C++ stream and the C stdio buffer before its last check. It then
 * turns the recorded errno into a Greek reason.
 */
#include "output_check.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "exit_codes.h"

namespace kyps::cli {
namespace {

int g_lostErrno = 0;  // errno of the first failed write, 0 while none failed

std::string reason(int error)
{
  switch (error) {
    case ENOSPC:
      return "δεν υπάρχει χώρος στο δίσκο";
#ifdef EDQUOT
    case EDQUOT:
      return "εξαντλήθηκε το όριο χώρου του χρήστη";
#endif
    case EFBIG:
      return "το αρχείο έγινε υπερβολικά μεγάλο";
    case EBADF:
      return "η έξοδος είναι κλειστή";
    case EIO:
      return "σφάλμα εισόδου/εξόδου";
    default:
      return "σφάλμα " + std::to_string(error);
  }
}

}  // namespace

bool OutputIntact(const std::ostream& out)
{
  // A failed stream does not always leave errno set; EIO is recorded in that case, so the failure
  // is still remembered.
  if (g_lostErrno == 0 && !out) g_lostErrno = errno != 0 ? errno : EIO;
  return g_lostErrno == 0;
}

int FinishOutput(int code)
{
  if (OutputIntact(std::cout)) {
    // errno is cleared so that a failure during this flush reports its own cause and not an older
    // errno.
    errno = 0;
    std::cout.flush();
    // Data can still sit in the C stdio buffer after the C++ flush. A failed fflush or the error
    // flag sets badbit, so the next OutputIntact sees the failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) std::cout.setstate(std::ios::badbit);
    if (OutputIntact(std::cout)) return code;
  }
  // A closed pipe gives no message but still gives kUnusable.
  if (g_lostErrno != EPIPE)
    std::cerr << "kypselida: δεν ήταν δυνατή η εγγραφή στην έξοδο: " << reason(g_lostErrno) << '\n';
  return kUnusable;
}

}  // namespace kyps::cli
