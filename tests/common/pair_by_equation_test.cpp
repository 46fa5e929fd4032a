#include "common/pair_by_equation.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text_file.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::TempDir;

struct Pairing {
  TempDir dir;
  CreatedFiles created;
  PairingCounts counts;

  void Run(const std::vector<std::string>& residue1, const std::vector<std::string>& residue2,
           std::vector<std::string>* pair_lines = nullptr) {
    dir.Write("r1an2c.int", Crlf(residue1));
    dir.Write("r2an1c.int", Crlf(residue2));
    counts = PairByEquation(
        created, FolderLock::Take(dir.folder()),
        {dir.PathOf("r1an2c.int"), dir.PathOf("r2an1c.int"), dir.PathOf("r1an2p.int"),
         dir.PathOf("r2an1p.int"), dir.PathOf("r12com.int"), dir.PathOf("r1comb.int")},
        pair_lines);
  }
  std::string Read(const std::string& name) const { return dir.Read(name); }
};

TEST(PairByEquationTest, DirectPairKeepsBothParameterSets) {
  Pairing p;
  p.Run({"A+B<=>C+D 1.0E12 0.0 500.0", "DUP"}, {"A+B<=>C+D 2.0E12 0.5 0.0", "  DUP", ""});
  EXPECT_EQ(p.Read("r1an2p.int"), Crlf({"A+B<=>C+D,1.0E12,0.0,500.0"}));
  EXPECT_EQ(p.Read("r2an1p.int"), Crlf({"A+B<=>C+D,2.0E12,0.5,0.0"}));
  EXPECT_EQ(p.Read("r12com.int"), Crlf({"A+B<=>C+D,1.0E12,0.0,500.0,,,2.0E12,0.5,0.0"}));
  // Its other orders are offered too, but none of them is the second equation.
  EXPECT_EQ(p.Read("r1comb.int"), Crlf({"A+B<=>D+C,1.0E12,0.0,500.0", "B+A<=>D+C,1.0E12,0.0,500.0",
                                        "B+A<=>C+D,1.0E12,0.0,500.0"}));
  EXPECT_EQ(p.counts.records1, 1);
  EXPECT_EQ(p.counts.records2, 1);
  EXPECT_EQ(p.counts.orderings, 3);
  EXPECT_EQ(p.counts.pairs, 1);
}

TEST(PairByEquationTest, ReorderedPairThroughAWriting) {
  Pairing p;
  p.Run({"B+A<=>C 1.0E12 0.0 500.0"}, {"A+B<=>C 2.0E12 0.0 0.0"});
  EXPECT_EQ(p.Read("r1comb.int"), Crlf({"A+B<=>C,1.0E12,0.0,500.0"}));
  EXPECT_EQ(p.Read("r12com.int"), Crlf({"(#)A+B<=>C,1.0E12,0.0,500.0,,,2.0E12,0.0,0.0"}));
}

TEST(PairByEquationTest, ManyToManyPairsInTheirOrder) {
  Pairing p;
  p.Run(
      {
          "A+B<=>C 1 0 0",
          "DUP",
          "X|=>Y 9 0 0",      // irreversible: pairs only with "|=>"
          "A+A<=>D 7 0 0",    // its only writing repeats it: no ordering record
          "C;1+E<=>F 8 0 0",  // a carried comma pairs like any other name
          "A+B<=>C 2 0 0",
      },
      {
          "B+A<=>C 5 0 0",
          "A+B<=>C 3 0 0",
          "X<=>Y 10 0 0",
          "X|=>Y 11 0 0",
          "A+A<=>D 12 0 0",
          "E+C;1<=>F 13 0 0",
          "A+B<=>C 4 0 0",
          "B+A<=>C 6 0 0",
      });
  EXPECT_EQ(p.Read("r1comb.int"), Crlf({"B+A<=>C,1,0,0", "E+C;1<=>F,8,0,0", "B+A<=>C,2,0,0"}));
  EXPECT_EQ(p.Read("r12com.int"), Crlf({
                                      "A+B<=>C,1,0,0,,,3,0,0",
                                      "A+B<=>C,1,0,0,,,4,0,0",
                                      "X|=>Y,9,0,0,,,11,0,0",
                                      "A+A<=>D,7,0,0,,,12,0,0",
                                      "A+B<=>C,2,0,0,,,3,0,0",
                                      "A+B<=>C,2,0,0,,,4,0,0",
                                      "(#)B+A<=>C,1,0,0,,,5,0,0",
                                      "(#)B+A<=>C,1,0,0,,,6,0,0",
                                      "(#)E+C;1<=>F,8,0,0,,,13,0,0",
                                      "(#)B+A<=>C,2,0,0,,,5,0,0",
                                      "(#)B+A<=>C,2,0,0,,,6,0,0",
                                  }));
  EXPECT_EQ(p.counts.pairs, 11);
}

TEST(PairByEquationTest, EmptyListsGiveEmptyFiles) {
  Pairing p;
  p.Run({"DUP"}, {"A<=>B 1 0 0"});
  EXPECT_EQ(p.Read("r1an2p.int"), "");
  EXPECT_EQ(p.Read("r1comb.int"), "");
  EXPECT_EQ(p.Read("r12com.int"), "");
  EXPECT_TRUE(p.dir.Exists("r12com.int"));
  Pairing q;
  q.Run({"A+B<=>C 1 0 0"}, {});
  EXPECT_EQ(q.Read("r2an1p.int"), "");
  EXPECT_EQ(q.Read("r1comb.int"), Crlf({"B+A<=>C,1,0,0"}));
  EXPECT_EQ(q.Read("r12com.int"), "");
}

// No pairing makes more pairs than the bound, direct and reordered pairs
// counted together; one that would is refused whole, its pair file unwritten.
// The reordered pairs come from "Y+X<=>Z", whose one other writing "X+Y<=>Z"
// is what the second list holds; spread over many first-list records, an
// error in counting any one writing's partners shows at the bound.
TEST(PairByEquationTest, PairsAreBoundedAtTheVariantTableSize) {
  struct Case {
    const char* name;
    int first_copies;      // of A+B<=>C in the first list
    int second_copies;     // of A+B<=>C in the second list
    int first_reordered;   // of Y+X<=>Z in the first list
    int second_reordered;  // of X+Y<=>Z in the second list
    bool over;
  };
  const Case cases[] = {
      {"exactly the bound, direct", 375, 400, 0, 0, false},
      {"exactly the bound, its last 400 through writings", 374, 400, 20, 20, false},
      {"one reordered pair past it", 374, 400, 1, 401, true},
      {"one reordered pair past a direct bound", 375, 400, 1, 1, true},
      {"direct pairs past it", 376, 400, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> first(static_cast<std::size_t>(c.first_copies), "A+B<=>C 1 0 0");
    std::vector<std::string> second(static_cast<std::size_t>(c.second_copies), "A+B<=>C 2 0 0");
    first.insert(first.end(), static_cast<std::size_t>(c.first_reordered), "Y+X<=>Z 1 0 0");
    second.insert(second.end(), static_cast<std::size_t>(c.second_reordered), "X+Y<=>Z 2 0 0");
    Pairing p;
    std::vector<std::string> lines;
    p.Run(first, second, &lines);
    EXPECT_EQ(p.counts.over_capacity, c.over);
    if (c.over) {
      EXPECT_FALSE(p.dir.Exists("r12com.int"));
      EXPECT_EQ(p.counts.pairs, 0);
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(p.counts.pairs, kPairCapacity);
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(kPairCapacity));
      EXPECT_EQ(lines.front(), "A+B<=>C,1,0,0,,,2,0,0");
      const std::size_t direct = static_cast<std::size_t>(c.first_copies) * c.second_copies;
      EXPECT_EQ(lines[direct - 1], "A+B<=>C,1,0,0,,,2,0,0");
      if (direct < lines.size()) {
        EXPECT_EQ(lines[direct], "(#)X+Y<=>Z,1,0,0,,,2,0,0");
        EXPECT_EQ(lines.back(), "(#)X+Y<=>Z,1,0,0,,,2,0,0");
      }
      EXPECT_EQ(p.Read("r12com.int"), Crlf(lines));
    }
  }
}

// The pairing as a rescan of the second record file for every record of the
// outer file: key before the first comma, the line written as the outer record,
// three commas and the inner record after its first comma.
std::vector<std::string> ScanPairs(const std::vector<std::string>& outer,
                                   const std::vector<std::string>& inner,
                                   const std::string& prefix) {
  std::vector<std::string> pairs;
  for (const std::string& o : outer) {
    const std::string key1 = o.substr(0, o.find(','));
    for (const std::string& v : inner) {
      const std::size_t comma = v.find(',');
      if (v.substr(0, comma) == key1) pairs.push_back(prefix + o + ",,," + v.substr(comma + 1));
    }
  }
  return pairs;
}

TEST(PairByEquationTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(20240521);
  const char* species[] = {"H", "O2", "OH", "H2O", "CO;2"};
  auto side = [&] {
    std::string s;
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int i = 0; i < n; ++i) s += (i ? "+" : "") + std::string(species[rng() % 5]);
    return s;
  };
  auto residue = [&](int size) {
    std::vector<std::string> lines;
    for (int i = 0; i < size; ++i) {
      lines.push_back(side() + (rng() % 4 ? "<=>" : "|=>") + side() + " " +
                      std::to_string(rng() % 3) + ".0E12 0.0 " + std::to_string(rng() % 2));
      if (rng() % 3 == 0) lines.push_back("DUP");
    }
    return lines;
  };
  for (int round = 0; round < 30; ++round) {
    Pairing p;
    std::vector<std::string> lines;
    p.Run(residue(static_cast<int>(rng() % 60)), residue(static_cast<int>(rng() % 60)), &lines);
    const std::vector<std::string> rec1 = SplitLines(p.Read("r1an2p.int"));
    const std::vector<std::string> rec2 = SplitLines(p.Read("r2an1p.int"));
    const std::vector<std::string> comb = SplitLines(p.Read("r1comb.int"));
    std::vector<std::string> want = ScanPairs(rec1, rec2, "");
    for (const std::string& line : ScanPairs(comb, rec2, "(#)")) want.push_back(line);
    ASSERT_EQ(p.Read("r12com.int"), Crlf(want)) << "round " << round;
    ASSERT_EQ(lines, want) << "round " << round;
  }
}

}  // namespace
}  // namespace veltrane
