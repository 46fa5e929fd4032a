#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/file_access.h"

namespace veltrane {

// The folder a choice or a run writes into, held for as long as it writes
// there. It is opened once, by its path (a folder reached through a link stays
// usable), and from then on every file in it is reached through that open
// folder by its bare name, so that the folder renamed or replaced meanwhile
// redirects nothing. While held it is locked exclusively, so that two
// comparisons never overwrite or delete each other's files there; the lock is
// on the open folder itself: no file appears for it, a program started from
// this one does not inherit it, and the system frees it when the program
// ends, however it ends. Movable, not copyable.
class FolderLock {
 public:
  enum class Outcome {
    kHeld,        // open, and locked unless its file system cannot lock
    kBusy,        // another holder has it locked
    kUnreadable,  // the program may not read the folder, so cannot lock it
    kCannotOpen,  // missing, not a folder, or not open to the program otherwise
  };

  FolderLock() = default;
  FolderLock(FolderLock&&) noexcept = default;
  FolderLock& operator=(FolderLock&&) noexcept = default;

  // Opens `folder` (ending in "/") and tries once, without waiting, to lock
  // it. A folder that opens but whose file system cannot lock is held
  // unlocked: the lock keeps comparisons apart on this computer only.
  static FolderLock Take(const std::string& folder);

  Outcome outcome() const { return outcome_; }
  bool busy() const { return outcome_ == Outcome::kBusy; }
  // True while the folder is open to reach its files (and locked where it can be).
  bool held() const { return folder_.valid(); }
  // The folder's path as it was taken, ending in "/".
  const std::string& path() const { return path_; }
  // The open folder's descriptor, for asking about the folder itself; -1
  // when not held.
  int descriptor() const { return folder_.get(); }

  // The file at `path`, which must name a file directly in this folder (the
  // folder's path followed by a bare name), reached through the held folder.
  // Throws RunFailure when the folder is not held or the path lies elsewhere.
  FileAt At(const std::string& path) const;
  // The file at `path`: through the held folder when it lies directly in it,
  // else by its whole path.
  FileAt Reach(const std::string& path) const;

  // The first of `names` at which the ordinary file standing in the held
  // folder, looked at without following a link at the name, is the file that
  // `path` leads to (a link at `path` itself followed, as a chosen mechanism
  // is read); same device and inode. Nothing when none is, when `path` leads
  // to no ordinary file or when the folder is not held. A link at one of
  // `names` is never that file: nothing is written through one.
  std::optional<std::string_view> NameOfFileAt(const std::string& path,
                                               std::span<const std::string_view> names) const;

  // Lets the folder go; nothing when nothing is held.
  void Release() { folder_.Close(); }

 private:
  Descriptor folder_;
  std::string path_;
  Outcome outcome_ = Outcome::kCannotOpen;
};

}  // namespace veltrane
