/*
 * Opens a folder once and locks it, then reaches files directly in it through that open descriptor
 * by their bare names. Take sets outcome_ and, only on success, folder_, so held() is false after
 * any failed Take. At, Reach and NameOfFileAt first split a path into the folder prefix and a bare
 * name with NameIn, then refuse or fall back when that fails.
 */
#include "common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "common/run_failure.h"

namespace veltrane {

namespace {

// The bare name `path` gives a file directly in `folder`; nothing when it
// lies elsewhere or names no file.
std::optional<std::string> NameIn(const std::string& folder, const std::string& path) {
  // An empty folder would be a prefix of every path. Example: folder "/w/" and path "/w/a.txt"
  // give the name "a.txt".
  if (folder.empty() || !path.starts_with(folder)) return std::nullopt;
  std::string name = path.substr(folder.size());
  if (!IsFileName(name)) return std::nullopt;
  return name;
}

}  // namespace

FolderLock FolderLock::Take(const std::string& folder) {
  FolderLock lock;
  lock.path_ = folder;
  // Read access is what a lock on the folder needs; without it the folder
  // cannot be held at all.
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) {
    // Only EACCES is reported as unreadable; every other open failure counts as cannot open.
    lock.outcome_ = errno == EACCES ? Outcome::kUnreadable : Outcome::kCannotOpen;
    return lock;
  }
  int result = 0;
  do {
    result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // Only a lock held elsewhere makes the folder busy; any other flock failure, as on a file system
  // that cannot lock, falls through and the folder is held unlocked.
  if (result != 0 && errno == EWOULDBLOCK) {
    lock.outcome_ = Outcome::kBusy;
    return lock;
  }
  lock.folder_ = std::move(fd);
  lock.outcome_ = Outcome::kHeld;
  return lock;
}

FileAt FolderLock::At(const std::string& path) const {
  const std::optional<std::string> name = NameIn(path_, path);
  if (!held() || !name) {
    throw RunFailure("Veltrane writes and reads the files of a run only in the folder it holds, " +
                     path_ + ", and " + path + " is not one of them.");
  }
  return FileAt(folder_.get(), *name, path);
}

FileAt FolderLock::Reach(const std::string& path) const {
  const std::optional<std::string> name = NameIn(path_, path);
  if (!held() || !name) return FileAt::ByPath(path);
  return FileAt(folder_.get(), *name, path);
}

std::optional<std::string_view> FolderLock::NameOfFileAt(
    const std::string& path, std::span<const std::string_view> names) const {
  if (!held()) return std::nullopt;
  const std::optional<FileIdentity> file = ReachedFileIdentity(Reach(path));
  if (!file) return std::nullopt;
  for (std::string_view name : names) {
    const std::string bare(name);
    const std::optional<FileIdentity> standing =
        RegularFileIdentity(FileAt(folder_.get(), bare, path_ + bare));
    if (standing && standing->SameFileAs(*file)) return name;
  }
  return std::nullopt;
}

}  // namespace veltrane
