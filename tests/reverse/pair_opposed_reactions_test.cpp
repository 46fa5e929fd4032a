#include "reverse/pair_opposed_reactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/reverse/pass_fixture.h"
#include "tests/support/shown_messages.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::PassFixture;
using Lines = std::vector<std::string>;

// A fixture whose matching has left these residue lists and this first
// section of the opposite-direction list.
struct PairFixture : PassFixture {
  PairFixture(const Lines& residue1, const Lines& residue2, const Lines& matched) {
    ModPubVar& s = state();
    s.R1an2cInvPath = dir.PathOf("r1an2cinv.int");
    s.R2an1cInvPath = dir.PathOf("r2an1cinv.int");
    s.ComcomInvPath = dir.PathOf("comcominv.int");
    Write("r1an2cinv.int", residue1);
    Write("r2an1cinv.int", residue2);
    Write("comcominv.int", matched);
  }
};

TEST(PairOpposedReactionsTest, PrivateFilesAndBothSectionsByteForByte) {
  PairFixture f(
      {"A+B<=>C+D 1.0E13 0.0 250.0", "DUP", "H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0", "LOW / 1 2 3 /",
       "A;1+OH|=>H2O 1.0E+12 0 0", "W+W<=>X 5 0 0", "P+Q<=>R 7 0 0", "", ""},
      {"D+C<=>B+A 2.0E12 0.5 500.0", "HO2+(M)<=>H+O2+(M) 1.0E+12 0.0 0.0", "X<=>W+W 6 0 0", "DUP",
       "H2O|=>OH+A;1 3 0 0", "X<=>W+W 8 0 0", "P+Q<=>R 9 0 0", "H2O<=>OH+A;1 4 0 0"},
      {"(###)E<=>F 1 0 0"});
  ASSERT_EQ(PairOpposedReactions(f.engine), StageResult::kContinue);

  EXPECT_EQ(f.Read("r1an2pinv.int"),
            Crlf({"A+B<=>C+D,1.0E13,0.0,250.0", "H+O2+(M)<=>HO2+(M),4.65E+12,0.44,0.0",
                  "A;1+OH|=>H2O,1.0E+12,0,0", "W+W<=>X,5,0,0", "P+Q<=>R,7,0,0"}));
  EXPECT_EQ(
      f.Read("r2an1pinv.int"),
      Crlf({"D+C<=>B+A,2.0E12,0.5,500.0", "HO2+(M)<=>H+O2+(M),1.0E+12,0.0,0.0", "X<=>W+W,6,0,0",
            "H2O|=>OH+A;1,3,0,0", "X<=>W+W,8,0,0", "P+Q<=>R,9,0,0", "H2O<=>OH+A;1,4,0,0"}));
  // Every distinct sides-swapped order, the backwards reading first; the
  // repeat of X<=>W+W is left out.
  const Lines falloff = {"(M)+HO2<=>(M)+O2+H", "(M)+HO2<=>O2+(M)+H", "(M)+HO2<=>H+O2+(M)",
                         "(M)+HO2<=>(M)+H+O2", "(M)+HO2<=>H+(M)+O2", "(M)+HO2<=>O2+H+(M)",
                         "HO2+(M)<=>(M)+O2+H", "HO2+(M)<=>O2+(M)+H", "HO2+(M)<=>H+O2+(M)",
                         "HO2+(M)<=>(M)+H+O2", "HO2+(M)<=>H+(M)+O2", "HO2+(M)<=>O2+H+(M)"};
  Lines orderings = {"D+C<=>B+A,1.0E13,0.0,250.0", "D+C<=>A+B,1.0E13,0.0,250.0",
                     "C+D<=>A+B,1.0E13,0.0,250.0", "C+D<=>B+A,1.0E13,0.0,250.0"};
  for (const std::string& o : falloff) orderings.push_back(o + ",4.65E+12,0.44,0.0");
  for (const char* o : {"H2O|=>OH+A;1,1.0E+12,0,0", "H2O|=>A;1+OH,1.0E+12,0,0", "X<=>W+W,5,0,0",
                        "R<=>Q+P,7,0,0", "R<=>P+Q,7,0,0"}) {
    orderings.push_back(o);
  }
  EXPECT_EQ(f.Read("r1combinv.int"), Crlf(orderings));
  // In the order ordering, then second-mechanism record: the equation turned
  // into the first mechanism's direction with the second's species order;
  // the reversible H2O<=>OH+A;1 does not pair with the irreversible reaction,
  // nor P+Q<=>R, written in the same direction, with its twin.
  const Lines pairs = {"(###)B+A<=>D+C,1.0E13,0.0,250.0,,,2.0E12,0.5,500.0",
                       "(###)H+O2+(M)<=>HO2+(M),4.65E+12,0.44,0.0,,,1.0E+12,0.0,0.0",
                       "(###)OH+A;1|=>H2O,1.0E+12,0,0,,,3,0,0", "(###)W+W<=>X,5,0,0,,,6,0,0",
                       "(###)W+W<=>X,5,0,0,,,8,0,0"};
  EXPECT_EQ(f.Read("r12cominv.int"), Crlf(pairs));
  EXPECT_EQ(f.Read("comcominv.int"),
            Crlf({"(###)E<=>F 1 0 0", "(###)B+A<=>D+C\t1.0E13\t0.0\t250.0\t\t\t2.0E12\t0.5\t500.0",
                  "(###)H+O2(+M)<=>HO2(+M)\t4.65E+12\t0.44\t0.0\t\t\t1.0E+12\t0.0\t0.0",
                  "(###)OH+A,1=>H2O\t1.0E+12\t0\t0\t\t\t3\t0\t0",
                  "(###)W+W<=>X\t5\t0\t0\t\t\t6\t0\t0", "(###)W+W<=>X\t5\t0\t0\t\t\t8\t0\t0"}));

  const ModPubVar& s = f.state();
  EXPECT_EQ(s.LineCount1, static_cast<std::int32_t>(orderings.size()));
  EXPECT_EQ(s.LineCount2, 7);
  EXPECT_EQ(f.window.set_values(), std::vector<int>{110});
  EXPECT_TRUE(f.TablesClear());
  for (const char* name : {"r1an2pinv.int", "r2an1pinv.int", "r1combinv.int", "r12cominv.int"}) {
    EXPECT_TRUE(f.engine.created_files().Holds(f.dir.PathOf(name))) << name;
  }
}

TEST(PairOpposedReactionsTest, NothingToPairStillLeavesTheList) {
  // The matching took no early road here, yet comcominv.int may be missing:
  // the append creates it.
  PairFixture f({"DUP", "A+B+C+D<=>E 1 0 0"}, {"E<=>D+C+B+A 1 0 0"}, {});
  std::remove(f.dir.PathOf("comcominv.int").c_str());
  ASSERT_EQ(PairOpposedReactions(f.engine), StageResult::kContinue);
  // A side of four species has no ordering, so it pairs with nothing.
  EXPECT_EQ(f.Read("r1an2pinv.int"), Crlf({"A+B+C+D<=>E,1,0,0"}));
  EXPECT_EQ(f.Read("r1combinv.int"), "");
  EXPECT_EQ(f.Read("r12cominv.int"), "");
  EXPECT_TRUE(f.dir.Exists("comcominv.int"));
  EXPECT_EQ(f.Read("comcominv.int"), "");
  EXPECT_EQ(f.state().LineCount1, 0);
  EXPECT_EQ(f.state().LineCount2, 1);
  EXPECT_EQ(f.window.set_values(), std::vector<int>{110});
}

// A reaction line with a field more or less is read on its own line: the
// records after it keep their fields, and a pair line has nine fields always.
TEST(PairOpposedReactionsTest, AMalformedRecordShiftsNothing) {
  PairFixture f({"A<=>B 1 0 0 9", "C<=>D 2 0 0"}, {"B<=>A 3", "D<=>C 4 0 0"}, {});
  ASSERT_EQ(PairOpposedReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r1combinv.int"), Crlf({"B<=>A,1,0,0", "D<=>C,2,0,0"}));
  EXPECT_EQ(f.Read("r12cominv.int"), Crlf({"(###)A<=>B,1,0,0,,,3,,", "(###)C<=>D,2,0,0,,,4,0,0"}));
}

// The pairs across the two directions are bounded as the same-direction ones:
// up to the bound the stage goes on; past it, it stops the run with the
// capacity message and the abort box, and every work file of the run is gone.
TEST(PairOpposedReactionsTest, PairsAreBoundedAsTheSameDirectionOnes) {
  struct Case {
    std::size_t first;
    std::size_t second;
    StageResult result;
  };
  const Case cases[] = {{375, 400, StageResult::kContinue},  // 150000 pairs: at the bound
                        {376, 400, StageResult::kStop}};     // 150400 pairs
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * c.second);
    PairFixture f(Lines(c.first, "A+B<=>C 1 0 0"), Lines(c.second, "C<=>A+B 2 0 0"),
                  {"(###)E<=>F 1 0 0"});
    f.dir.Write("notes.int", "mine\r\n");
    ASSERT_EQ(PairOpposedReactions(f.engine), c.result);
    if (c.result == StageResult::kContinue) {
      const std::string pairs = f.Read("r12cominv.int");
      EXPECT_EQ(std::count(pairs.begin(), pairs.end(), '\n'), 150000);
      EXPECT_TRUE(f.window.messages().empty());
      continue;
    }
    EXPECT_EQ(f.window.messages(), (std::vector<testing::ShownMessage>{
                                       testing::kPairCapacityMessage, testing::kAbortMessage}));
    EXPECT_EQ(f.state().RunPending, 0);
    EXPECT_EQ(f.dir.Files(), std::vector<std::string>{"notes.int"});
    EXPECT_TRUE(f.window.set_values().empty());
  }
}

TEST(OpposedPairRecordTest, TurnsTheOrderingBackAndKeepsCommasInTheirField) {
  EXPECT_EQ(OpposedPairRecord("D+C<=>B+A", "1,2,3", "4,5,6"), "(###)B+A<=>D+C,1,2,3,,,4,5,6");
  EXPECT_EQ(OpposedPairRecord("X|=>W", "1,2,3", "4,5,6"), "(###)W|=>X,1,2,3,,,4,5,6");
  // ";" stands for a comma of a species name until the fields are TABs.
  const std::string line =
      OpposedPairLine(OpposedPairRecord("B;2+(M)|=>A;1+(M)", "1.0E+12,0,0", "2,0,0"));
  EXPECT_EQ(line, "(###)A,1(+M)=>B,2(+M)\t1.0E+12\t0\t0\t\t\t2\t0\t0");
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 8);
}

// The pairing as a plain scan of the files the stage wrote: every ordering
// record against every second-mechanism record, in file order, the equation
// turned at its arrow.
Lines ScanPairs(const Lines& orderings, const Lines& records2) {
  Lines pairs;
  for (const std::string& o : orderings) {
    const std::size_t oc = o.find(',');
    const std::string key = o.substr(0, oc);
    for (const std::string& m : records2) {
      const std::size_t mc = m.find(',');
      if (m.substr(0, mc) != key) continue;
      const std::size_t arrow = key.find("=>") - 1;
      const std::string turned =
          key.substr(arrow + 3) + key.substr(arrow, 3) + key.substr(0, arrow);
      pairs.push_back("(###)" + turned + o.substr(oc) + ",,," + m.substr(mc + 1));
    }
  }
  return pairs;
}

// The species of one side of an equation, sorted.
std::vector<std::string> SortedSpecies(const std::string& side) {
  std::vector<std::string> species;
  std::size_t start = 0;
  while (true) {
    const std::size_t plus = side.find('+', start);
    species.push_back(side.substr(start, plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  std::sort(species.begin(), species.end());
  return species;
}

// The number of distinct orders of the species of one side.
std::size_t Orders(const std::string& side) {
  std::vector<std::string> species = SortedSpecies(side);
  std::size_t n = 0;
  do {
    ++n;
  } while (std::next_permutation(species.begin(), species.end()));
  return n;
}

TEST(PairOpposedReactionsTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(777);
  const Lines species = {"A", "B", "C;1", "(M)"};
  struct Reaction {
    Lines left, right;
    std::string arrow;
  };
  auto side = [&](int n) {
    Lines s;
    for (int i = 0; i < n; ++i) s.push_back(species[rng() % species.size()]);
    return s;
  };
  auto join = [](const Lines& s) {
    std::string out;
    for (const std::string& x : s) out += (out.empty() ? "" : "+") + x;
    return out;
  };
  auto render = [&](const Reaction& r, Lines& lines) {
    lines.push_back(join(r.left) + r.arrow + join(r.right) + " " + std::to_string(rng() % 3) +
                    " 0 0");
    if (rng() % 4 == 0) lines.push_back("DUP");
  };
  // The second list turns many of the first list's reactions round, its
  // species shuffled on each side, so that pairs are frequent.
  auto lists = [&](Lines& residue1, Lines& residue2) {
    std::vector<Reaction> first;
    for (int i = static_cast<int>(rng() % 8); i > 0; --i) {
      first.push_back({side(1 + static_cast<int>(rng() % 3)), side(1 + static_cast<int>(rng() % 3)),
                       rng() % 4 == 0 ? "|=>" : "<=>"});
      render(first.back(), residue1);
    }
    for (int i = static_cast<int>(rng() % 20); i > 0; --i) {
      Reaction r{side(1 + static_cast<int>(rng() % 3)), side(1 + static_cast<int>(rng() % 3)),
                 rng() % 4 == 0 ? "|=>" : "<=>"};
      if (!first.empty() && rng() % 3 != 0) {
        const Reaction& f = first[rng() % first.size()];
        r = {f.right, f.left, rng() % 6 == 0 ? "|=>" : f.arrow};
        std::shuffle(r.left.begin(), r.left.end(), rng);
        std::shuffle(r.right.begin(), r.right.end(), rng);
      }
      render(r, residue2);
    }
  };
  std::size_t paired = 0;
  for (int round = 0; round < 40; ++round) {
    Lines residue1, residue2;
    lists(residue1, residue2);
    PairFixture f(residue1, residue2, {});
    ASSERT_EQ(PairOpposedReactions(f.engine), StageResult::kContinue);
    const Lines records1 = SplitLines(f.Read("r1an2pinv.int"));
    const Lines records2 = SplitLines(f.Read("r2an1pinv.int"));
    const Lines orderings = SplitLines(f.Read("r1combinv.int"));

    // Each reaction's orderings are every distinct order of each side, once,
    // with the sides swapped and the reaction's parameters.
    std::size_t next = 0;
    for (const std::string& r : records1) {
      const std::size_t comma = r.find(',');
      const std::string equation = r.substr(0, comma);
      const std::size_t arrow = equation.find("=>") - 1;
      const std::string left = equation.substr(0, arrow);
      const std::string right = equation.substr(arrow + 3);
      const std::size_t count = Orders(left) * Orders(right);
      ASSERT_LE(next + count, orderings.size()) << round;
      std::set<std::string> seen;
      for (std::size_t k = next; k < next + count; ++k) {
        const std::string& o = orderings[k];
        const std::size_t oc = o.find(',');
        const std::string key = o.substr(0, oc);
        ASSERT_EQ(o.substr(oc), r.substr(comma)) << round;
        ASSERT_EQ(key.substr(key.find("=>") - 1, 3), equation.substr(arrow, 3)) << round;
        const std::size_t ka = key.find("=>") - 1;
        ASSERT_EQ(SortedSpecies(key.substr(0, ka)), SortedSpecies(right)) << round << " " << key;
        ASSERT_EQ(SortedSpecies(key.substr(ka + 3)), SortedSpecies(left)) << round << " " << key;
        ASSERT_TRUE(seen.insert(key).second) << round << " " << key;
      }
      next += count;
    }
    ASSERT_EQ(next, orderings.size()) << round;

    const Lines pairs = ScanPairs(orderings, records2);
    paired += pairs.size();
    ASSERT_EQ(f.Read("r12cominv.int"), Crlf(pairs)) << round;
    Lines opposed;
    for (const std::string& p : pairs) opposed.push_back(OpposedPairLine(p));
    ASSERT_EQ(f.Read("comcominv.int"), Crlf(opposed)) << round;
  }
  EXPECT_GT(paired, 100u) << "the lists should pair often enough to test the order";
}

}  // namespace
}  // namespace veltrane
