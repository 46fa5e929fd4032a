#include "common/file_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace veltrane {

namespace {

Standing StandingOf(mode_t mode) {
  if (S_ISREG(mode)) return Standing::kRegular;
  if (S_ISDIR(mode)) return Standing::kFolder;
  if (S_ISLNK(mode)) return Standing::kLink;
  if (S_ISFIFO(mode)) return Standing::kPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Standing::kDevice;
  if (S_ISSOCK(mode)) return Standing::kSocket;
  return Standing::kUnknown;
}

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

ReadFailure NotRegularForReading(const std::string& path, Standing standing) {
  return ReadFailure(ReadFailure::Reason::kNotRegular,
                     "Veltrane reads only ordinary files, and " + path + " is " +
                         std::string(StandingText(standing)) + ".");
}

RunFailure NotRegularForWriting(const std::string& path, Standing standing) {
  return RunFailure("Veltrane writes only ordinary files, and " + path + " is " +
                    std::string(StandingText(standing)) + ", which was left as it is.");
}

}  // namespace

bool NotOrdinary(Standing standing) {
  return standing != Standing::kNothing && standing != Standing::kRegular &&
         standing != Standing::kUnknown;
}

ReadFailure CannotRead(const std::string& path) {
  return ReadFailure(ReadFailure::Reason::kCannotRead,
                     "Veltrane could not read the file " + path + ".");
}

RunFailure CannotWrite(const std::string& path) {
  return RunFailure("Veltrane could not write the file " + path + ".");
}

Standing WhatStandsAt(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? Standing::kNothing : Standing::kUnknown;
  }
  return StandingOf(info.st_mode);
}

std::string_view StandingText(Standing standing) {
  switch (standing) {
    case Standing::kNothing:
      return "missing";
    case Standing::kRegular:
      return "an ordinary file";
    case Standing::kFolder:
      return "a folder";
    case Standing::kLink:
      return "a link";
    case Standing::kPipe:
      return "a pipe";
    case Standing::kDevice:
      return "a device";
    case Standing::kSocket:
      return "a socket";
    case Standing::kUnknown:
      break;
  }
  return "not an ordinary file";
}

FileIdentity IdentityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim)};
}

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityOf(info);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Descriptor::~Descriptor() { Close(); }

bool Descriptor::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  // A close interrupted by a signal has still released the descriptor on
  // Linux: it is never retried.
  return ::close(fd) == 0 || errno == EINTR;
}

Descriptor OpenForReading(const std::string& path, Links links, struct stat* info) {
  struct stat seen {};
  const int looked =
      links == Links::kFollow ? ::stat(path.c_str(), &seen) : ::lstat(path.c_str(), &seen);
  if (looked == 0 && !S_ISREG(seen.st_mode)) {
    throw NotRegularForReading(path, StandingOf(seen.st_mode));
  }
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::kRefuse ? O_NOFOLLOW : 0);
  Descriptor fd(::open(path.c_str(), flags));
  if (!fd.valid()) {
    if (errno == ELOOP && links == Links::kRefuse) {
      throw NotRegularForReading(path, Standing::kLink);
    }
    throw ReadFailure(ReadFailure::Reason::kCannotOpen,
                      "Veltrane could not open the file " + path + " for reading.");
  }
  if (::fstat(fd.get(), &seen) != 0) throw CannotRead(path);
  if (!S_ISREG(seen.st_mode)) throw NotRegularForReading(path, StandingOf(seen.st_mode));
  if (info != nullptr) *info = seen;
  return fd;
}

Descriptor OpenForWriting(const std::string& path, bool append, off_t* size_at_open) {
  if (const Standing before = WhatStandsAt(path); NotOrdinary(before)) {
    throw NotRegularForWriting(path, before);
  }
  // O_NOFOLLOW: a link that appears at the name after the look above is not
  // gone through; O_NONBLOCK: nor does a pipe that appears there hold the
  // program. Nothing is emptied before the open file is known to be regular.
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
  Descriptor fd(::open(path.c_str(), flags, 0666));
  if (!fd.valid()) {
    if (const Standing now = WhatStandsAt(path); NotOrdinary(now)) {
      throw NotRegularForWriting(path, now);
    }
    throw CannotWrite(path);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw CannotWrite(path);
  if (!S_ISREG(info.st_mode)) throw NotRegularForWriting(path, StandingOf(info.st_mode));
  if (!append && info.st_size != 0 && ::ftruncate(fd.get(), 0) != 0) throw CannotWrite(path);
  if (size_at_open != nullptr) *size_at_open = append ? info.st_size : 0;
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

bool CanWriteInPlace(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  return fd.valid() && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderTakesNewFiles(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::size_t LongestFileName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{NAME_MAX};
}

std::optional<char> LastByte(const std::string& path) {
  if (WhatStandsAt(path) == Standing::kNothing) return std::nullopt;
  struct stat info {};
  const Descriptor fd = OpenForReading(path, Links::kRefuse, &info);
  if (info.st_size == 0) return std::nullopt;
  char last = 0;
  if (::pread(fd.get(), &last, 1, info.st_size - 1) != 1) throw CannotRead(path);
  return last;
}

}  // namespace veltrane
