#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace veltrane::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending in "/".
  const std::string& folder() const { return folder_; }
  std::string PathOf(const std::string& name) const { return folder_ + name; }
  // Writes bytes as they are; answers the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Names of the files in the folder, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string folder_;
};

// A file of the user's, alone in a folder of its own, and what another
// program might put where a file of the program goes: a link to that file, a
// dangling link into its folder, another name of that file (a hard link), a
// pipe or a folder.
class UsersFile {
 public:
  UsersFile();
  // Puts `kind` ("link", "dangling link", "hard link", "pipe" or "folder") at `path`;
  // false when it cannot be put there.
  bool PutAt(const std::string& path, const std::string& kind) const;
  // True when the user's file keeps its bytes and nothing appeared beside it
  // (a dangling link created nothing where it points).
  bool Untouched() const;

 private:
  TempDir dir_;
};

// Copies every regular file of `folder` into `target` (created when missing),
// replacing a file of the same name there.
void CopyFiles(const std::filesystem::path& folder, const std::filesystem::path& target);

// Lines joined with CR LF after each, as the program writes them.
std::string Crlf(const std::vector<std::string>& lines);

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

// `bytes` with every occurrence of `folder` (a run's temporary folder, ending
// in "/") written as "<folder>/", so that a file naming the paths of its run
// compares equal to an expected file from another run.
std::string WithFolderToken(const std::string& bytes, const std::string& folder);

}  // namespace veltrane::testing

namespace veltrane::testing {
// Writes lines as a work file (CR LF after each line).
void WriteList(const std::string& path, const std::vector<std::string>& lines);
}  // namespace veltrane::testing
