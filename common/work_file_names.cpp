/*
 * Deletes every work file of a run from a folder; an empty folder deletes nothing.
 */
#include "common/work_file_names.h"

#include "common/text_file.h"

namespace veltrane {

void DeleteWorkFiles(const std::string& folder) {
  if (folder.empty()) return;
  for (std::string_view name : work_file::kAll) DeleteFileQuietly(folder + std::string(name));
}

}  // namespace veltrane
