#pragma once

#include <cstddef>

namespace veltrane::testing {

// While it lives, every allocation through operator new of at least `bytes`
// bytes throws std::bad_alloc, as it would when memory runs out; smaller ones
// go through, so the program can still tell the user. One at a time.
class FailLargeAllocations {
 public:
  explicit FailLargeAllocations(std::size_t bytes);
  ~FailLargeAllocations();
  FailLargeAllocations(const FailLargeAllocations&) = delete;
  FailLargeAllocations& operator=(const FailLargeAllocations&) = delete;

  // How many allocations have failed so far.
  int failures() const;
};

}  // namespace veltrane::testing
