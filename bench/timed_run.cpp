// Runs a command and writes "TIME wall peak_kib user sys" to a file, like
// GNU time's "%e %M %U %S" but to the microsecond: the benchmark's shorter
// runs take a few hundredths of a second, which hundredths cut by up to a
// sixth.
//
// It is a small native program on purpose. A child forked from a large
// process (a script interpreter, say) pays for that process's pages until
// it execs, and the kernel charges both the time and the peak memory to the
// command being measured: several milliseconds and megabytes that are not
// the command's own.
//
// Usage: timed_run TIME_FILE STDOUT_FILE STDERR_FILE COMMAND [ARG...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

int OpenForWriting(const char* path) { return open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644); }

// In the child: sends its output to the named files and becomes the command.
[[noreturn]] void Become(const char* out, const char* err, char** command) {
  const int outFd = OpenForWriting(out);
  const int errFd = OpenForWriting(err);
  if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(126);
  execvp(command[0], command);
  _exit(127);
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s TIME_FILE STDOUT_FILE STDERR_FILE COMMAND [ARG...]\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 125;
  if (pid == 0) Become(argv[2], argv[3], argv + 4);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) return 125;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  std::FILE* times = std::fopen(argv[1], "w");
  if (times == nullptr) return 125;
  std::fprintf(times, "TIME %.3f %ld %.6f %.6f\n", wall.count(), usage.ru_maxrss, Seconds(usage.ru_utime),
               Seconds(usage.ru_stime));
  std::fclose(times);
  return ExitCodeOf(status);
}
