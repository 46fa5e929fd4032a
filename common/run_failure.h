#pragma once

#include <stdexcept>
#include <string>

namespace veltrane {

// Thrown by any step of a comparison run that cannot go on (a work file that
// cannot be opened, read or written, a number that cannot be computed). The run
// entry catches it, tells the user what went wrong and ends in the abort routine.
class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace veltrane
