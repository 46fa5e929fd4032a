#include "common/handed_over_files.h"

#include "common/text_file.h"

namespace veltrane {

void HandedOverFiles::Keep(const std::string& path, std::string text) {
  texts_[path] = std::move(text);
}

void HandedOverFiles::CommitAndKeep(TextWriter& writer) {
  std::string text = writer.CommitAndTakeText();
  Keep(writer.path(), std::move(text));
}

const std::string& HandedOverFiles::Text(const std::string& path) {
  const auto kept = texts_.find(path);
  if (kept != texts_.end()) return kept->second;
  return texts_.emplace(path, ReadFileBytes(path)).first->second;
}

}  // namespace veltrane
