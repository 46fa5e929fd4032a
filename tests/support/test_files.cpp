/*
 * File helpers for tests: TempDir gives a test a private folder whose paths are plain string
 * concatenation, and UsersFile plants links, pipes or folders where the program writes. The free
 * functions write, read and normalise CR LF work files.
 */
#include "tests/support/test_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace veltrane::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the created folder's
  // name; a failure throws.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = PathOf(name);
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path;
}

std::string TempDir::Read(const std::string& name) const { return ReadBytes(PathOf(name)); }

bool TempDir::Exists(const std::string& name) const {
  return std::filesystem::exists(PathOf(name));
}

std::vector<std::string> TempDir::Files() const {
  std::vector<std::string> names;
  // Every entry is listed, folders and links included, not only regular files.
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
constexpr const char* kUsersNotes = "the user's notes\r\n";
}  // namespace

UsersFile::UsersFile() { dir_.Write("notes.txt", kUsersNotes); }

bool UsersFile::PutAt(const std::string& path, const std::string& kind) const {
  if (kind == "link") return symlink(dir_.PathOf("notes.txt").c_str(), path.c_str()) == 0;
  // Points at a name in the user's folder that does not exist, so Untouched fails if writing
  // through the link creates it.
  if (kind == "dangling link") return symlink(dir_.PathOf("new.txt").c_str(), path.c_str()) == 0;
  // Another name for the same file, so writing through it changes the user's bytes.
  if (kind == "hard link") return link(dir_.PathOf("notes.txt").c_str(), path.c_str()) == 0;
  if (kind == "pipe") return mkfifo(path.c_str(), 0600) == 0;
  if (kind == "folder") return mkdir(path.c_str(), 0700) == 0;
  // An unknown kind puts nothing.
  return false;
}

bool UsersFile::Untouched() const {
  return dir_.Files() == std::vector<std::string>{"notes.txt"} &&
         dir_.Read("notes.txt") == kUsersNotes;
}

void CopyFiles(const std::filesystem::path& folder, const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  fs::create_directories(target);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), target / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty range.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithFolderToken(const std::string& bytes, const std::string& folder) {
  std::string out;
  std::size_t pos = 0;
  // Matches are found left to right without overlap, and an empty folder skips the loop and leaves
  // bytes unchanged. Example: "/tmp/v-1/a /tmp/v-1/b" with folder "/tmp/v-1/" becomes "<folder>/a
  // <folder>/b".
  for (std::size_t hit; !folder.empty() && (hit = bytes.find(folder, pos)) != std::string::npos;
       pos = hit + folder.size()) {
    out.append(bytes, pos, hit - pos).append("<folder>/");
  }
  return out.append(bytes, pos, std::string::npos);
}

}  // namespace veltrane::testing

namespace veltrane::testing {
void WriteList(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  out << Crlf(lines);
}
}  // namespace veltrane::testing
