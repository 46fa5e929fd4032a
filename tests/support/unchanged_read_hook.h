#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/text_file.h"

namespace veltrane::testing {

// Sets the hook of ReadUnchangedFile for the object's life, and empties it
// again however the test ends, so that no later test runs it.
class UnchangedReadHook {
 public:
  explicit UnchangedReadHook(std::function<void(const std::string& path)> hook) {
    SetUnchangedReadHookForTesting(std::move(hook));
  }
  ~UnchangedReadHook() { SetUnchangedReadHookForTesting({}); }
  UnchangedReadHook(const UnchangedReadHook&) = delete;
  UnchangedReadHook& operator=(const UnchangedReadHook&) = delete;
};

}  // namespace veltrane::testing
