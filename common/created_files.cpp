#include "common/created_files.h"

#include <algorithm>

namespace veltrane {

void CreatedFiles::Note(const std::string& path, FileKind kind) {
  if (kind == FileKind::kKept) return;
  for (Entry& e : entries_) {
    if (e.path == path) {
      // A path written as both keeps the stronger protection of a working copy.
      if (kind == FileKind::kWorkingCopy) e.kind = kind;
      e.identity.reset();  // written again: what was noted of it no longer holds
      return;
    }
  }
  entries_.push_back({path, kind, std::nullopt});
}

void CreatedFiles::NoteIdentity(const std::string& path, const FileIdentity& identity) {
  for (Entry& e : entries_) {
    if (e.path == path) e.identity = identity;
  }
}

std::optional<FileIdentity> CreatedFiles::NotedIdentity(const std::string& path) const {
  for (const Entry& e : entries_) {
    if (e.path == path) return e.identity;
  }
  return std::nullopt;
}

namespace {

// Deletes the regular file at `path` through its own folder, opened by its
// path once, while it is still the file `expected` describes when that is given.
void DeleteInItsFolder(const std::string& path, const std::optional<FileIdentity>& expected,
                       StillThe still) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  const Descriptor folder = OpenFolderToReach(path.substr(0, slash + 1));
  if (!folder.valid()) return;
  DeleteRegularFile(FileAt(folder.get(), path.substr(slash + 1), path), expected, still);
}

}  // namespace

void CreatedFiles::DeleteWhere(const FolderLock* held, bool include_copies) {
  std::vector<Entry> kept;
  for (const Entry& e : entries_) {
    if (e.kind == FileKind::kWorkFile) {
      // A run writes its work files only in the folder it holds. A work file
      // goes while it is the file the program wrote there: another file put
      // at its name since (another name of a user's file) stays.
      const FileAt file = held != nullptr ? held->Reach(e.path) : FileAt::ByPath(e.path);
      if (file.folder() != AT_FDCWD) {
        DeleteRegularFile(file, e.identity, StillThe::kSameFile);
      } else {
        DeleteInItsFolder(e.path, e.identity, StillThe::kSameFile);
      }
    } else if (include_copies) {
      // A copy never noted as written whole is not known to be this program's.
      if (e.identity) DeleteInItsFolder(e.path, e.identity, StillThe::kUnchangedFile);
    } else {
      kept.push_back(e);
    }
  }
  entries_ = std::move(kept);
}

void CreatedFiles::DeleteWorkFiles(const FolderLock& folder) { DeleteWhere(&folder, false); }
void CreatedFiles::DeleteAll() { DeleteWhere(nullptr, true); }

bool CreatedFiles::Holds(const std::string& path) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.path == path; });
}

}  // namespace veltrane
