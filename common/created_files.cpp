#include "common/created_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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

void CreatedFiles::DeleteWhere(bool include_copies) {
  std::vector<Entry> kept;
  for (const Entry& e : entries_) {
    if (e.kind == FileKind::kWorkFile) {
      DeleteRegularFile(e.path);
    } else if (include_copies) {
      if (e.identity && RegularFileIdentity(e.path) == e.identity) DeleteRegularFile(e.path);
    } else {
      kept.push_back(e);
    }
  }
  entries_ = std::move(kept);
}

void CreatedFiles::DeleteWorkFiles() { DeleteWhere(false); }
void CreatedFiles::DeleteAll() { DeleteWhere(true); }

bool CreatedFiles::Holds(const std::string& path) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.path == path; });
}

void DeleteRegularFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return;
  std::filesystem::remove(path, ec);
}

}  // namespace veltrane
