#include "common/fields.h"

namespace veltrane {

namespace {

// Reads one field starting at `pos`; leaves `pos` after the comma that ended it,
// or at npos when the line is used up.
std::string NextField(std::string_view line, std::size_t& pos) {
  std::size_t i = pos;
  const std::size_t n = line.size();
  while (i < n && line[i] == ' ') ++i;
  std::string field;
  if (i < n && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) {
      field.assign(line.substr(i + 1));
      pos = std::string_view::npos;
      return field;
    }
    field.assign(line.substr(i + 1, close - i - 1));
    const std::size_t comma = line.find(',', close + 1);
    pos = comma == std::string_view::npos ? std::string_view::npos : comma + 1;
    return field;
  }
  const std::size_t comma = line.find(',', i);
  if (comma == std::string_view::npos) {
    field.assign(line.substr(i));
    pos = std::string_view::npos;
  } else {
    field.assign(line.substr(i, comma - i));
    pos = comma + 1;
  }
  return field;
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos != std::string_view::npos) fields.push_back(NextField(line, pos));
  return fields;
}

std::string FirstField(std::string_view line) {
  std::size_t pos = 0;
  return NextField(line, pos);
}

}  // namespace veltrane
