/*
 * Sets up each mechanism's residue list for a test by writing the file, recording its line count
 * and decomposing it, and checks that both engine tables are left empty.
 */
#include "tests/reverse/pass_fixture.h"

#include "reverse/split_inverse_reactions.h"

namespace veltrane::testing {

void PassFixture::LoadSecond(const std::vector<std::string>& lines) {
  Write("r2an1ainv.int", lines);
  state().LineCount2 = static_cast<std::int32_t>(lines.size());
  SplitInverseReactions2(engine);
}

void PassFixture::LoadFirst(const std::vector<std::string>& lines) {
  Write("r1an2ainv.int", lines);
  state().LineCount1 = static_cast<std::int32_t>(lines.size());
  SplitInverseReactions1(engine);
}

bool PassFixture::TablesClear(std::int64_t rows) {
  // Rows and columns count from 1, so with rows at zero or below only the variant table is
  // checked.
  for (std::int64_t row = 1; row <= rows; ++row) {
    for (int c = 1; c <= WorkTable::kColumns; ++c) {
      if (!engine.MSFlexGrid1().Get(row, c).empty()) return false;
    }
  }
  // An empty variant table may report zero or fewer used rows.
  return engine.MSFlexGrid2().UsedRows() <= 0;
}

}  // namespace veltrane::testing
