#!/usr/bin/env python3
"""Runs a command and writes "TIME wall peak_kib user sys" to a file.

Like GNU time's "%e %M %U %S", but to the microsecond: the benchmark's
shorter runs take a few hundredths of a second, which the hundredths GNU
time prints cut by up to a sixth.

Usage: timed_run.py TIME_FILE STDOUT_FILE STDERR_FILE COMMAND [ARG...]
"""
import os
import sys
import time


def main() -> int:
    time_file, out_file, err_file, *command = sys.argv[1:]
    with open(out_file, "wb") as out, open(err_file, "wb") as err:
        start = time.monotonic()
        pid = os.fork()
        if pid == 0:
            os.dup2(out.fileno(), 1)
            os.dup2(err.fileno(), 2)
            try:
                os.execvp(command[0], command)
            finally:
                os._exit(127)
        _, status, usage = os.wait4(pid, 0)
        wall = time.monotonic() - start
    with open(time_file, "w", encoding="ascii") as f:
        f.write(f"TIME {wall:.3f} {usage.ru_maxrss} {usage.ru_utime:.6f} {usage.ru_stime:.6f}\n")
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    sys.exit(main())
