/*
 * Checks the removal of paired reactions from the two residue lists.
 * ResidueRows::RemoveReactionBlock empties the first row equal to a line, together with up to
 * three following rows until one holds "=>", and returns that row's 1-based number or 0. A plain
 * scan, ScanRemove, serves as its reference on seeded random lists. RemovePairsFromResidues then
 * runs on files: each pair takes its members and their blocks out of both lists, and the removed
 * lines are written to the two r2rfile files.
 */
#include "common/remove_pairs_from_residues.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text_ops.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::TempDir;
using Lines = std::vector<std::string>;

TEST(RemoveReactionBlockTest, EmptiesTheFirstEqualRowAndItsWindow) {
  struct Case {
    const char* name;
    Lines list;
    const char* line;
    std::int64_t want_row;
    Lines want_left;
  };
  // Rows are counted from 1, and an exact text match is needed, so a different number form or a
  // leading blank finds nothing.
  const Case cases[] = {
      {"three lines without an arrow",
       {"A<=>B 1 0 0", "DUP", "LOW/1/", "TROE/1/", "x", "C<=>D 1 0 0"},
       "A<=>B 1 0 0",
       1,
       {"x", "C<=>D 1 0 0"}},
      {"window ends at the next reaction",
       {"A<=>B 1 0 0", "DUP", "C<=>D 1 0 0", "DUP"},
       "A<=>B 1 0 0",
       1,
       {"C<=>D 1 0 0", "DUP"}},
      {"an empty row does not end the window",
       {"A<=>B 1 0 0", "", "DUP", "C<=>D 1 0 0"},
       "A<=>B 1 0 0",
       1,
       {"C<=>D 1 0 0"}},
      {"last reaction with its trailing empty lines",
       {"C<=>D 1 0 0", "A<=>B 1 0 0", "DUP", "", ""},
       "A<=>B 1 0 0",
       2,
       {"C<=>D 1 0 0"}},
      {"the first equal row goes",
       {"A<=>B 1 0 0", "DUP", "A<=>B 1 0 0", "REV/1/"},
       "A<=>B 1 0 0",
       1,
       {"A<=>B 1 0 0", "REV/1/"}},
      {"no equal row changes nothing",
       {"A<=>B 1 0 0", "DUP"},
       "A<=>B 1.0 0 0",
       0,
       {"A<=>B 1 0 0", "DUP"}},
      {"the empty line finds nothing", {"A<=>B 1 0 0", ""}, "", 0, {"A<=>B 1 0 0"}},
      {"leading blanks are part of the text", {" A<=>B 1 0 0"}, "A<=>B 1 0 0", 0, {" A<=>B 1 0 0"}},
  };
  for (const Case& c : cases) {
    ResidueRows rows(c.list);
    EXPECT_EQ(rows.RemoveReactionBlock(c.line), c.want_row) << c.name;
    // Remaining lists only the rows not emptied, so empty rows already in the list drop out too.
    EXPECT_EQ(rows.Remaining(), c.want_left) << c.name;
  }
  // A block emptied before is not found again, and emptied rows after a
  // reaction count as rows without an arrow.
  ResidueRows rows({"A<=>B 1 0 0", "A<=>B 1 0 0", "DUP", "C<=>D 1 0 0", "DUP"});
  EXPECT_EQ(rows.RemoveReactionBlock("A<=>B 1 0 0"), 1);  // empties row 1 alone
  EXPECT_EQ(rows.RemoveReactionBlock("C<=>D 1 0 0"), 4);
  EXPECT_EQ(rows.RemoveReactionBlock("A<=>B 1 0 0"), 2);
  EXPECT_EQ(rows.RemoveReactionBlock("A<=>B 1 0 0"), 0);
  EXPECT_EQ(rows.Remaining(), Lines{});
}

// The removal as a scan of the list from its first row for every line.
std::int64_t ScanRemove(Lines& rows, const std::string& line) {
  // An empty line would otherwise match any row emptied before, so it is turned away first.
  if (line.empty()) return 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (rows[k] != line) continue;
    rows[k].clear();
    // The window is at most the three rows after the match, and it ends early at the list's end or
    // at a row holding "=>".
    for (std::size_t r = k + 1; r <= k + 3 && r < rows.size(); ++r) {
      if (Holds(rows[r], "=>")) break;
      rows[r].clear();
    }
    // Row numbers are 1-based so that 0 can mean not found.
    return static_cast<std::int64_t>(k) + 1;
  }
  return 0;
}

TEST(RemoveReactionBlockTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(777);
  const Lines reactions = {"A<=>B 1 0 0", "A+B<=>C 1 0 0", "B+A<=>C 1 0 0", "C|=>D 2 0 0",
                           "E<=>F 1 0 0"};
  const Lines auxiliary = {"DUP", "", "LOW/1 2 3/", "  DUP", "REV/1 0 0/"};
  for (int round = 0; round < 200; ++round) {
    Lines list;
    const int size = static_cast<int>(rng() % 40);
    for (int i = 0; i < size; ++i) {
      // Half the rows are reactions and half are auxiliary rows, among them an empty one and one
      // with leading blanks.
      list.push_back(rng() % 2 ? reactions[rng() % reactions.size()]
                               : auxiliary[rng() % auxiliary.size()]);
    }
    ResidueRows rows(list);
    Lines plain = list;
    for (int k = 0; k < 30; ++k) {
      // About one probe in five is an auxiliary line, so matches on rows without an arrow, and the
      // empty probe, are tried as well.
      const std::string line = rng() % 5 == 0 ? auxiliary[rng() % auxiliary.size()]
                                              : reactions[rng() % reactions.size()];
      ASSERT_EQ(rows.RemoveReactionBlock(line), ScanRemove(plain, line)) << round;
    }
    Lines left;
    // The reference keeps emptied rows as empty strings, so they are filtered out before the
    // comparison with Remaining.
    for (const std::string& row : plain) {
      if (!row.empty()) left.push_back(row);
    }
    ASSERT_EQ(rows.Remaining(), left) << round;
  }
}

TEST(RemovalLineTest, ReactionWithOneMechanismsParameters) {
  // The "(#)" mark of a reordered pair is dropped, and the key and three parameters are joined by
  // single blanks.
  EXPECT_EQ(RemovalLine("(#)A+B<=>C+D", "1.0E12", "0.0", "500.0"), "A+B<=>C+D 1.0E12 0.0 500.0");
  EXPECT_EQ(RemovalLine("A;1|=>B", "1", "2", "3"), "A;1|=>B 1 2 3");
}

struct Removal {
  TempDir dir;
  CreatedFiles created;
  RemovalResult result;

  void Run(const Lines& residue1, const Lines& residue2, const std::vector<PairMembers>& pairs) {
    dir.Write("r1an2c.int", Crlf(residue1));
    dir.Write("r2an1c.int", Crlf(residue2));
    result = RemovePairsFromResidues(created, FolderLock::Take(dir.folder()), pairs,
                                     {dir.PathOf("r1an2c.int"), dir.PathOf("r2an1c.int"),
                                      dir.PathOf("r2rfile1.int"), dir.PathOf("r2rfile2.int")});
  }
};

TEST(RemovePairsFromResiduesTest, DirectPairGoesWithItsAuxiliaryLines) {
  Removal r;
  r.Run({"A+B<=>C+D 1.0E12 0.0 500.0", "DUP", "E<=>F 1 0 0"},
        {"A+B<=>C+D 2.0E12 0.0 500.0", "G<=>H 1 0 0", "", ""},
        {{"A+B<=>C+D 1.0E12 0.0 500.0", "A+B<=>C+D 2.0E12 0.0 500.0"}});
  EXPECT_EQ(r.result.remaining1, Lines{"E<=>F 1 0 0"});
  EXPECT_EQ(r.result.remaining2, Lines{"G<=>H 1 0 0"});
  EXPECT_EQ(r.result.removed1, Lines{"A+B<=>C+D 1.0E12 0.0 500.0"});
  EXPECT_EQ(r.result.removed2, Lines{"A+B<=>C+D 2.0E12 0.0 500.0"});
  EXPECT_EQ(r.dir.Read("r2rfile2.int"), Crlf({"A+B<=>C+D 2.0E12 0.0 500.0"}));
  // The first member's file holds the line as written, followed by the three other orders of its
  // two sides.
  EXPECT_EQ(r.dir.Read("r2rfile1.int"),
            Crlf({"A+B<=>C+D 1.0E12 0.0 500.0", "A+B<=>D+C 1.0E12 0.0 500.0",
                  "B+A<=>D+C 1.0E12 0.0 500.0", "B+A<=>C+D 1.0E12 0.0 500.0"}));
}

TEST(RemovePairsFromResiduesTest, ReorderedAndIrreversiblePairs) {
  Removal r;
  r.Run({"B+A<=>C+D 1.0E12 0.0 500.0", "LOW/1/", "X|=>Y+Z 1 0 0", "X<=>Y+Z 1 0 0",
         "A+B<=>C+D 1.0E12 0.0 500.0"},
        {"A+B<=>C+D 2.0E12 0.0 500.0", "X|=>Z+Y 2 0 0", "DUP", "X<=>Z+Y 3 0 0"},
        {{"A+B<=>C+D 1.0E12 0.0 500.0", "A+B<=>C+D 2.0E12 0.0 500.0"},
         {"X|=>Z+Y 1 0 0", "X|=>Z+Y 2 0 0"}});
  // The recorded order A+B finds the first mechanism's B+A and, by text, its
  // own A+B too; the irreversible pair takes only the irreversible lines.
  EXPECT_EQ(r.result.remaining1, Lines{"X<=>Y+Z 1 0 0"});
  EXPECT_EQ(r.result.removed1,
            (Lines{"A+B<=>C+D 1.0E12 0.0 500.0", "B+A<=>C+D 1.0E12 0.0 500.0", "X|=>Y+Z 1 0 0"}));
  EXPECT_EQ(r.result.remaining2, Lines{"X<=>Z+Y 3 0 0"});
}

TEST(RemovePairsFromResiduesTest, SecondReactionPairedTwiceAndNoPairAtAll) {
  Removal r;
  r.Run({"A<=>B 1 0 0", "A<=>B 1 0 0"}, {"A<=>B 2 0 0", "DUP", "A<=>B 2 0 0"},
        {{"A<=>B 1 0 0", "A<=>B 2 0 0"}, {"A<=>B 1 0 0", "A<=>B 2 0 0"}});
  EXPECT_EQ(r.result.remaining1, Lines{});
  EXPECT_EQ(r.result.remaining2, Lines{});
  // Each pair takes one row of the second list, so the two pairs remove both equal rows and each
  // is written once per pair.
  EXPECT_EQ(r.dir.Read("r2rfile2.int"), Crlf({"A<=>B 2 0 0", "A<=>B 2 0 0"}));

  Removal none;
  none.Run({"A<=>B 1 0 0", "", "DUP", ""}, {"", "C<=>D 1 0 0"}, {});
  EXPECT_EQ(none.dir.Read("r2rfile1.int"), "");
  EXPECT_EQ(none.dir.Read("r2rfile2.int"), "");
  // With no pairs the removal files are still created, and they are empty.
  EXPECT_TRUE(none.dir.Exists("r2rfile1.int"));
  // Empty rows of a residue are dropped from the remaining list even when nothing is removed.
  EXPECT_EQ(none.result.remaining1, (Lines{"A<=>B 1 0 0", "DUP"}));
  EXPECT_EQ(none.result.remaining2, Lines{"C<=>D 1 0 0"});
}

}  // namespace
}  // namespace veltrane
