#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/run_failure.h"

namespace veltrane {

// How the program opens files. It writes only where nothing or an ordinary
// file with no other name stands at a name, never through a link at that name
// (a link could aim a run at any file of the user's), never into a file with
// other names (hard links: every other name would change with it) and never
// waiting (a pipe with no reader or writer would hold the program for ever).
// It reads the files it wrote the same way; only a mechanism the user chose is
// followed through a link.

// Whether an open may go through a link at the name it opens.
enum class Links { kFollow, kRefuse };

// A file as the system is asked for it: by a name relative to a folder the
// program has opened (a held folder, so that the folder renamed or replaced
// meanwhile redirects nothing), or by a whole path. The whole path is kept for
// messages. The folder's descriptor is not owned: it lives as long as the
// holder of the folder.
class FileAt {
 public:
  // The file at `path`, asked for by that whole path.
  static FileAt ByPath(const std::string& path) { return FileAt(AT_FDCWD, path, path); }
  // The file `name` (no "/") of the folder open at `folder`, whose whole path
  // is `path`.
  FileAt(int folder, std::string name, std::string path)
      : folder_(folder), name_(std::move(name)), path_(std::move(path)) {}

  int folder() const { return folder_; }
  const char* name() const { return name_.c_str(); }
  const std::string& path() const { return path_; }

 private:
  int folder_;
  std::string name_;
  std::string path_;
};

// True when `name` stands for one file in a folder: not empty, no folder part,
// not "." or "..", nothing the system would cut it at.
bool IsFileName(std::string_view name);

// What stands at a name, looked at without following a link there.
enum class Standing { kNothing, kRegular, kFolder, kLink, kPipe, kDevice, kSocket, kUnknown };
Standing WhatStandsAt(const FileAt& file);
// "a link", "a folder", "a pipe", ... for a message; "an ordinary file" for
// kRegular.
std::string_view StandingText(Standing standing);
// True when something other than an ordinary file stands at a name: a folder,
// a link, a pipe, a device or a socket. Nothing, an ordinary file, and a name
// the system will not tell about (left to the open itself) are not.
bool NotOrdinary(Standing standing);
// True when an ordinary file stands at the name (no link followed) and has
// other names besides it (hard links).
bool HasOtherNames(const FileAt& file);
// True when both names lead to one existing file, links followed.
bool SameFile(const FileAt& a, const FileAt& b);

// A regular file as the system knows it: where it lies and when it last
// changed. Two equal identities mean the file was neither replaced (device,
// inode) nor written or otherwise changed (size, modification and change
// times) in between.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;
  // True when both describe one file, whatever was written to it since.
  bool SameFileAs(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
  }
};
FileIdentity IdentityOf(const struct stat& info);
// The identity of the regular file at the name itself (not through a link);
// nothing when no regular file stands there.
std::optional<FileIdentity> RegularFileIdentity(const FileAt& file);
// The identity of the regular file the name leads to, a link at it followed
// (as a chosen mechanism is read); nothing when it leads to no regular file.
std::optional<FileIdentity> ReachedFileIdentity(const FileAt& file);

// An open file descriptor, closed when the object goes. Movable, not copyable.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reported a failure (a write that could
  // not be completed).
  bool Close();

 private:
  int fd_ = -1;
};

// Why a file was not read; its text says so in plain words, with the path.
class ReadFailure : public RunFailure {
 public:
  enum class Reason {
    kCannotOpen,  // missing, or not open to the program
    kNotRegular,  // a folder, a pipe, a device, or a link where none is followed
    kTooLarge,    // larger than the reader's limit
    kCannotRead,  // opened, but reading failed
    kChanged,     // no longer the file the program noted
  };
  ReadFailure(Reason reason, const std::string& what) : RunFailure(what), reason_(reason) {}
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

// The plain failures of a read and of a write, naming the file.
ReadFailure CannotRead(const std::string& path);
RunFailure CannotWrite(const std::string& path);

// Opens a regular file for reading without waiting; a pipe, a device or a
// folder is refused before it is opened and again once open (in case the name
// changed hands in between), and so is a link at the name unless `links`
// follows it. `info` receives the open file's status. Throws ReadFailure.
Descriptor OpenForReading(const FileAt& file, Links links, struct stat* info);

// Opens the file for writing where nothing or a regular file with no other
// name stands at its name: a missing file is created, an existing one is
// emptied or, for `append`, kept with its size at the open written to
// `size_at_open`. A link, a pipe, a device, a socket, a folder or a file with
// other names (hard links) at the name is refused and left as it was, without
// waiting and without writing through it. Throws RunFailure naming the file.
Descriptor OpenForWriting(const FileAt& file, bool append, off_t* size_at_open = nullptr);

// Writes every byte of `bytes` at the descriptor's position; false when the
// system refused part of them (a full disk, a file-size limit).
bool WriteAll(int fd, std::string_view bytes);

// True when the regular file at the name (no link followed) can be opened for
// writing, or for reading, now; it is opened and closed again without a byte
// written or read.
bool CanWriteInPlace(const FileAt& file);
bool CanReadInPlace(const FileAt& file);
// True when the program may create and replace files in the folder open at
// `folder`.
bool FolderTakesNewFiles(int folder);
// The longest file name, in bytes, that the folder open at `folder` allows.
std::size_t LongestFileName(int folder);

// The last byte of the regular file at the name (no link followed), nothing
// when it is empty or missing. Throws ReadFailure.
std::optional<char> LastByte(const FileAt& file);

// How much of a noted identity a file must still have to be deleted: the
// same file (its name may have been written since), or the same file unchanged.
enum class StillThe { kSameFile, kUnchangedFile };
// Deletes the regular file at the name (never a folder, nor what a link points
// to), and only while it is still the file `expected` describes when that is
// given; a missing file or a failure is passed over.
void DeleteRegularFile(const FileAt& file, const std::optional<FileIdentity>& expected = {},
                       StillThe still = StillThe::kUnchangedFile);

// Opens the folder at `path` (links in the path followed) only to reach the
// files in it by name: nothing is read or locked through it, so a folder that
// may not be read opens all the same. Invalid when it cannot be opened.
Descriptor OpenFolderToReach(const std::string& path);

}  // namespace veltrane
