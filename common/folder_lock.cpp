#include "common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace veltrane {

FolderLock FolderLock::Take(const std::string& folder) {
  FolderLock lock;
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return lock;
  int result = 0;
  do {
    result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    lock.folder_ = std::move(fd);
  } else if (errno == EWOULDBLOCK) {
    lock.busy_ = true;
  }
  return lock;
}

}  // namespace veltrane
