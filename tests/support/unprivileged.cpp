/*
 * Forks, drops root in the child before running the body, and turns the child's exit code into the
 * answer.
 */
#include "tests/support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrane::testing {

namespace {
constexpr int kCannotDrop = 77;
constexpr uid_t kNobody = 65534;
}  // namespace

std::optional<bool> RunUnprivileged(const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(kCannotDrop);
    }
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  // A failed wait, or a child killed by a signal, counts as false, not as nothing.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
  if (WEXITSTATUS(status) == kCannotDrop) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

}  // namespace veltrane::testing
