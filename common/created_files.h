#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/file_access.h"
#include "common/folder_lock.h"

namespace veltrane {

// What a file the program writes is to it, which decides who may delete it.
enum class FileKind {
  kWorkFile,     // deleted at the end of a run, by the abort routine and by Quit
  kWorkingCopy,  // deleted by Quit only, so a new Compare needs no new choice,
                 // and only while it is still the file the program wrote
  kKept,         // a report or the summary: the program never deletes it
};

// The full paths of the files the program itself has created, kept for the
// program's lifetime. Clean-up deletes exactly these, in the folder they were
// written in, so a user's file that merely bears a work file's name, in a
// folder where no run wrote it, survives every run, abort and Quit. Not
// copyable.
class CreatedFiles {
 public:
  CreatedFiles() = default;
  CreatedFiles(const CreatedFiles&) = delete;
  CreatedFiles& operator=(const CreatedFiles&) = delete;

  // Notes that the program has just created or written `path`. A kKept file is
  // not noted.
  void Note(const std::string& path, FileKind kind);
  // Notes what a noted file is once the program has written it.
  void NoteIdentity(const std::string& path, const FileIdentity& identity);
  // The identity noted for `path`, if any.
  std::optional<FileIdentity> NotedIdentity(const std::string& path) const;
  // Deletes the noted work files that are still the regular files the program
  // wrote (or, with no identity noted, any regular file at their names),
  // through the run's held `folder`, where a run writes them all, and forgets
  // them; the working copies stay noted.
  void DeleteWorkFiles(const FolderLock& folder);
  // Deletes the noted work files, and the working copies that are still the
  // files noted by NoteIdentity (another program may have written its own
  // copy there since), and forgets them all. Each file's folder is opened by
  // its path once, and the file is looked at and deleted through it.
  void DeleteAll();
  // True when `path` is noted (as a work file or as a working copy).
  bool Holds(const std::string& path) const;

 private:
  struct Entry {
    std::string path;
    FileKind kind;
    std::optional<FileIdentity> identity;
  };
  void DeleteWhere(const FolderLock* held, bool include_copies);
  std::vector<Entry> entries_;
};

}  // namespace veltrane
