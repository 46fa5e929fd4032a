#pragma once

#include <string>

#include "common/file_access.h"

namespace veltrane {

// An exclusive lock on a folder that a choice or a run writes into, so that two
// comparisons never overwrite or delete each other's files there. It is held
// on a descriptor of the folder itself: no file appears for it, a program
// started from this one does not inherit it, and the system frees it when the
// program ends, however it ends. Movable, not copyable.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&&) noexcept = default;
  FolderLock& operator=(FolderLock&&) noexcept = default;

  // Tries once, without waiting. Only a folder that another holder has locked
  // is busy; a folder that cannot be opened or locked for any other reason
  // gives a lock that holds nothing, and the caller goes on without it.
  static FolderLock Take(const std::string& folder);

  bool busy() const { return busy_; }
  bool held() const { return folder_.valid(); }
  // Lets the folder go; nothing when nothing is held.
  void Release() { folder_.Close(); }

 private:
  Descriptor folder_;
  bool busy_ = false;
};

}  // namespace veltrane
