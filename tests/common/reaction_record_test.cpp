/*
 * Checks the comma-separated reaction records. A reaction line becomes a key and three parameters
 * joined by commas. Records read back into four fields, padded or cut to fit. A pair record joins
 * two records into nine fields, with two empty ones between them.
 */
#include "common/reaction_record.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ReactionRecordTest, RecordOfAReactionLineAndItsResidueList) {
  // The blanks of the line become the commas of the record.
  EXPECT_EQ(ReactionRecordText("A+B<=>C+D 1.0E12 0.0 500.0"), "A+B<=>C+D,1.0E12,0.0,500.0");
  // Only reaction lines give records; auxiliary and empty lines do not.
  const std::vector<std::string> residue = {"A|=>B 1 0 0", "DUP", "", "C;1+D<=>E 2 0 0",
                                            "  LOW/1 2 3/"};
  EXPECT_EQ(ReactionRecordLines(residue),
            (std::vector<std::string>{"A|=>B,1,0,0", "C;1+D<=>E,2,0,0"}));
}

TEST(ReactionRecordTest, ReadsOneLineAtATime) {
  struct Case {
    const char* name;
    const char* line;
    ReactionRecord want;
  };
  // Fields are taken by comma position: missing ones are empty, any after the fourth are dropped,
  // and ";" is not a separator.
  const Case cases[] = {
      {"four fields", "A+B<=>C,1.0E12,0.0,500.0", {"A+B<=>C", "1.0E12", "0.0", "500.0"}},
      {"too few fields are empty", "A+B<=>C,1.0E12", {"A+B<=>C", "1.0E12", "", ""}},
      {"extra fields are ignored", "A<=>C,1,2,3,4,5", {"A<=>C", "1", "2", "3"}},
      {"no comma: all key", "A+B<=>C", {"A+B<=>C", "", "", ""}},
      {"a carried comma stays in the key", "C;1+D<=>E,2,0,0", {"C;1+D<=>E", "2", "0", "0"}},
  };
  for (const Case& c : cases) {
    const ReactionRecord got = ReadReactionRecord(c.line);
    EXPECT_EQ(got.key, c.want.key) << c.name;
    EXPECT_EQ(got.a, c.want.a) << c.name;
    EXPECT_EQ(got.n, c.want.n) << c.name;
    EXPECT_EQ(got.ea, c.want.ea) << c.name;
  }
  // A malformed record does not shift the one after it.
  const std::vector<ReactionRecord> records =
      ReadReactionRecords({"A<=>B,1,2,3,4", "C<=>D", "E<=>F,7,8,9"});
  // The record after one with six fields and one with no comma still reads as its own key and
  // first parameter.
  EXPECT_EQ(records[2].key, "E<=>F");
  EXPECT_EQ(records[2].a, "7");
}

TEST(ReactionRecordTest, PairRecordHasNineFields) {
  const ReactionRecord first{"A+B<=>C+D", "1.0E12", "0.0", "500.0"};
  const ReactionRecord second{"A+B<=>C+D", "2.0E12", "0.5", "0.0"};
  // The second record's key is not written; only its three parameters follow the two empty fields,
  // after the optional prefix.
  EXPECT_EQ(PairRecordText("", first, second), "A+B<=>C+D,1.0E12,0.0,500.0,,,2.0E12,0.5,0.0");
  EXPECT_EQ(PairRecordText("(#)", first, second), "(#)A+B<=>C+D,1.0E12,0.0,500.0,,,2.0E12,0.5,0.0");
  // A record without parameters still gives nine fields, so the pair table
  // keeps its columns.
  const PairRecord fields = ReadPairRecord(PairRecordText("", {"A<=>B", "", "", ""}, second));
  EXPECT_EQ(fields, (PairRecord{"A<=>B", "", "", "", "", "", "2.0E12", "0.5", "0.0"}));
  EXPECT_EQ(ReadPairRecord("X<=>Y,1"), (PairRecord{"X<=>Y", "1", "", "", "", "", "", "", ""}));
}

}  // namespace
}  // namespace veltrane
