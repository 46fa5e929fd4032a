#pragma once

#include <functional>
#include <optional>

namespace veltrane::testing {

// Runs `body` in a child process that holds no privileges of root, so that
// file permissions bind it as they bind a user (tests run as root on CI
// machines). Answers what the body answered, or nothing when the child could
// not give up root; the test then cannot show what it means to.
std::optional<bool> RunUnprivileged(const std::function<bool()>& body);

}  // namespace veltrane::testing
