/*
 * Wraps POSIX calls that classify what stands at a name, record a regular file's identity, and
 * open, delete or probe files. Every lookup is an fstatat relative to the FileAt folder
 * descriptor, without following a link unless the caller asks for it. Each open then takes the
 * status of the opened descriptor itself, so a name that changed hands between the look and the
 * open is caught. Refusals become ReadFailure or RunFailure messages built from StandingText.
 * Descriptor owns each opened fd and closes it when destroyed or move-assigned over.
 */
#include "common/file_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace veltrane {

namespace {

// Character and block devices both map to kDevice; a file type none of these tests knows maps to
// kUnknown.
Standing StandingOf(mode_t mode) {
  if (S_ISREG(mode)) return Standing::kRegular;
  if (S_ISDIR(mode)) return Standing::kFolder;
  if (S_ISLNK(mode)) return Standing::kLink;
  if (S_ISFIFO(mode)) return Standing::kPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Standing::kDevice;
  if (S_ISSOCK(mode)) return Standing::kSocket;
  return Standing::kUnknown;
}

// Seconds are scaled and the remainder added: 2 s and 5 ns give 2000000005.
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

RunFailure OtherNamesForWriting(const std::string& path) {
  return RunFailure("Veltrane does not write into a file with other names, and " + path +
                    " has other names (hard links); it was left as it is.");
}

// The status of what stands at the name itself, no link followed; false when
// the system cannot tell (errno says why).
bool LookAt(const FileAt& file, struct stat& info) {
  return ::fstatat(file.folder(), file.name(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool IsFileName(std::string_view name) {
  // The pattern has an explicit length of 2, so the NUL byte is part of it; a plain literal would
  // end at the NUL and search for "/" alone.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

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

Standing WhatStandsAt(const FileAt& file) {
  struct stat info {};
  if (!LookAt(file, info)) {
    // ENOENT or ENOTDIR (a path part that is not a folder) mean nothing stands there; any other
    // failure, such as EACCES, gives kUnknown.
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
  // kUnknown and any value outside the enumerators share this fallback text.
  return "not an ordinary file";
}

FileIdentity IdentityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim)};
}

std::optional<FileIdentity> RegularFileIdentity(const FileAt& file) {
  struct stat info {};
  if (!LookAt(file, info) || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityOf(info);
}

std::optional<FileIdentity> ReachedFileIdentity(const FileAt& file) {
  struct stat info {};
  // Flags 0 follow a link at the name, unlike LookAt; only a regular file at the end counts.
  if (::fstatat(file.folder(), file.name(), &info, 0) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return IdentityOf(info);
}

bool HasOtherNames(const FileAt& file) {
  struct stat info {};
  // A failed look or a non-regular file gives false; st_nlink above 1 means another directory
  // entry shares the inode.
  return LookAt(file, info) && S_ISREG(info.st_mode) && info.st_nlink > 1;
}

bool SameFile(const FileAt& a, const FileAt& b) {
  struct stat sa {};
  struct stat sb {};
  // Device and inode together identify a file, since inode numbers repeat across devices; a failed
  // look on either name gives false.
  return ::fstatat(a.folder(), a.name(), &sa, 0) == 0 &&
         ::fstatat(b.folder(), b.name(), &sb, 0) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Without the self-move check the held descriptor would be closed and then adopted again.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Descriptor::~Descriptor() { Close(); }

bool Descriptor::Close() {
  // A negative fd means nothing is held; fd_ is cleared before the close, so a second call does
  // nothing.
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  // A close interrupted by a signal has still released the descriptor on
  // Linux: it is never retried.
  return ::close(fd) == 0 || errno == EINTR;
}

Descriptor OpenForReading(const FileAt& file, Links links, struct stat* info) {
  const std::string& path = file.path();
  struct stat seen {};
  // A failed look is not reported here; the open below says why the name cannot be used.
  const int looked = ::fstatat(file.folder(), file.name(), &seen,
                               links == Links::kFollow ? 0 : AT_SYMLINK_NOFOLLOW);
  if (looked == 0 && !S_ISREG(seen.st_mode)) {
    throw NotRegularForReading(path, StandingOf(seen.st_mode));
  }
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::kRefuse ? O_NOFOLLOW : 0);
  Descriptor fd(::openat(file.folder(), file.name(), flags));
  if (!fd.valid()) {
    // With O_NOFOLLOW an open of a link fails with ELOOP, which is reported as a link rather than
    // as a plain open failure.
    if (errno == ELOOP && links == Links::kRefuse) {
      throw NotRegularForReading(path, Standing::kLink);
    }
    throw ReadFailure(ReadFailure::Reason::kCannotOpen,
                      "Veltrane could not open the file " + path + " for reading.");
  }
  // This status belongs to what was actually opened, whatever the name held at the look.
  if (::fstat(fd.get(), &seen) != 0) throw CannotRead(path);
  if (!S_ISREG(seen.st_mode)) throw NotRegularForReading(path, StandingOf(seen.st_mode));
  if (info != nullptr) *info = seen;
  return fd;
}

Descriptor OpenForWriting(const FileAt& file, bool append, off_t* size_at_open) {
  const std::string& path = file.path();
  if (const Standing before = WhatStandsAt(file); NotOrdinary(before)) {
    throw NotRegularForWriting(path, before);
  }
  // O_NOFOLLOW: a link that appears at the name after the look above is not
  // gone through; O_NONBLOCK: nor does a pipe that appears there hold the
  // program. Nothing is emptied before the open file is known to be regular
  // and to have no other name.
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
  Descriptor fd(::openat(file.folder(), file.name(), flags, 0666));
  if (!fd.valid()) {
    // After a failed open the name is looked at again, so a non-file that appeared meanwhile is
    // named instead of a plain write failure.
    if (const Standing now = WhatStandsAt(file); NotOrdinary(now)) {
      throw NotRegularForWriting(path, now);
    }
    throw CannotWrite(path);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw CannotWrite(path);
  if (!S_ISREG(info.st_mode)) throw NotRegularForWriting(path, StandingOf(info.st_mode));
  // Checked on the open descriptor before any truncation, so a file with other names keeps its
  // content.
  if (info.st_nlink > 1) throw OtherNamesForWriting(path);
  // Only a non-empty file is truncated, and only when not appending; a file just created has size
  // 0.
  if (!append && info.st_size != 0 && ::ftruncate(fd.get(), 0) != 0) throw CannotWrite(path);
  // Append reports the size seen at open; a fresh write reports 0, the size after truncation.
  if (size_at_open != nullptr) *size_at_open = append ? info.st_size : 0;
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried and a short write advances the view; a return of 0 counts as
    // failure, so the loop cannot spin.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

namespace {

bool OpensAsRegular(const FileAt& file, int access) {
  // The probe opens with the caller's access plus the no-follow and non-blocking flags; Descriptor
  // closes it on return.
  Descriptor fd(::openat(file.folder(), file.name(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  return fd.valid() && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool CanWriteInPlace(const FileAt& file) { return OpensAsRegular(file, O_WRONLY); }
bool CanReadInPlace(const FileAt& file) { return OpensAsRegular(file, O_RDONLY); }

bool FolderTakesNewFiles(int folder) {
  // AT_EACCESS checks with the effective IDs; write and search on the folder are what creating and
  // removing entries need.
  return ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

std::size_t LongestFileName(int folder) {
  const long longest = ::fpathconf(folder, _PC_NAME_MAX);
  // fpathconf gives -1 for no limit or on error; NAME_MAX is used then.
  return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{NAME_MAX};
}

std::optional<char> LastByte(const FileAt& file) {
  // A missing name answers nothing before any open, so only other failures throw.
  if (WhatStandsAt(file) == Standing::kNothing) return std::nullopt;
  struct stat info {};
  const Descriptor fd = OpenForReading(file, Links::kRefuse, &info);
  if (info.st_size == 0) return std::nullopt;
  char last = 0;
  // pread takes the byte at offset size - 1 without moving the file position; the size comes from
  // the open descriptor's status.
  if (::pread(fd.get(), &last, 1, info.st_size - 1) != 1) throw CannotRead(file.path());
  return last;
}

void DeleteRegularFile(const FileAt& file, const std::optional<FileIdentity>& expected,
                       StillThe still) {
  struct stat info {};
  // Only a regular file at the name itself is removed; anything else, or a failed look, returns
  // quietly.
  if (!LookAt(file, info) || !S_ISREG(info.st_mode)) return;
  if (expected) {
    const FileIdentity now = IdentityOf(info);
    // kSameFile compares device and inode only; kUnchangedFile needs every field equal, so a file
    // written since it was noted is spared.
    if (still == StillThe::kSameFile ? !now.SameFileAs(*expected) : now != *expected) return;
  }
  ::unlinkat(file.folder(), file.name(), 0);
}

Descriptor OpenFolderToReach(const std::string& path) {
  // O_PATH gives a descriptor fit only as the folder argument of the *at calls, and O_DIRECTORY
  // refuses a non-folder; a failed open leaves -1, so valid() is false.
  return Descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace veltrane
