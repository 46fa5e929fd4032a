/*
 * Writes one final list of unique reactions and counts its reaction and DUP rows. WriteFinalList
 * wraps it so the file goes in the working folder and the path and counts land in the caller's
 * state fields as count texts.
 */
#include "rates/not_in_list.h"

#include "common/notation.h"
#include "common/text_file.h"
#include "common/text_ops.h"

namespace veltrane {

NotInListCounts WriteNotInList(CreatedFiles& created, const FileAt& file, const std::string& title,
                               int stars, const std::vector<std::string>& rows) {
  NotInListCounts counts;
  TextWriter list(created, file, TextWriter::Mode::kOutput);
  list.WriteLine(title);
  list.WriteLine(std::string(static_cast<std::size_t>(stars), '*'));
  for (const std::string& row : rows) {
    // Counts are taken on the restored line, the same text that is written.
    const std::string shown = RestoreReactionNotation(row);
    if (Holds(shown, "=>")) ++counts.reactions;
    // The two tests are independent, so one row can add to both counts.
    if (BeginsWith(shown, "DUP")) ++counts.duplicates;
    list.WriteLine(shown);
  }
  list.Commit();
  return counts;
}

void WriteFinalList(RunContext& context, std::string_view file_name, const std::string& title,
                    int stars, const std::vector<std::string>& rows, std::string& path,
                    std::string& reactions, std::string& duplicates) {
  // The path is stored before writing, so it already names the file if writing throws.
  path = WorkFilePath(context.state(), file_name);
  const NotInListCounts counts =
      WriteNotInList(context.created_files(), context.RunFile(path), title, stars, rows);
  reactions = CountText(counts.reactions);
  duplicates = CountText(counts.duplicates);
}

}  // namespace veltrane
