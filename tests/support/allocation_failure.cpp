// Replaces the global operator new and delete of a test binary that uses
// FailLargeAllocations, so that a test can make large allocations fail.

#include "tests/support/allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> fail_from{0};  // 0: nothing fails
std::atomic<int> failure_count{0};

void* Allocate(std::size_t size) {
  const std::size_t limit = fail_from.load(std::memory_order_relaxed);
  if (limit != 0 && size >= limit) {
    failure_count.fetch_add(1, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace veltrane::testing {

FailLargeAllocations::FailLargeAllocations(std::size_t bytes) {
  failure_count.store(0);
  fail_from.store(bytes == 0 ? 1 : bytes);
}

FailLargeAllocations::~FailLargeAllocations() { fail_from.store(0); }

int FailLargeAllocations::failures() const { return failure_count.load(); }

}  // namespace veltrane::testing
