#include "forward/match_reordered_reactions.h"

#include <gtest/gtest.h>

#include <random>

#include "common/notation.h"
#include "tests/forward/stage_fixture.h"
#include "tests/support/plain_scans.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::StageFixture;

// Two a-files with their b-files as the variant writers leave them: every
// writing of a reaction but the written one, each followed by its auxiliary
// lines. Only the writings that matter are listed.
struct Mechanisms : StageFixture {
  Mechanisms() {
    Write("comcom.int", {"H2\t<=>\tH+H", "DUP"});
    Write("r1an2a.int", {
                            "A+B<=>C+D 1.0E12 0.0 500.0",
                            "DUP",
                            "X+Y<=>Z 1.0E12 0.0 500.0",
                            "  DUP",
                            "LOW/1 2 3/",
                            "TROE/1 2 3/",
                            "SRI/1 2 3/",
                            "N;1+O|=>P 1 0 0",
                            "O+N;1<=>P 1 0 0",
                            "Q+(M)<=>R+S+(M) 5 0 0",
                            "REV/1 0 0/",
                        });
    Write("r2an1a.int", {
                            "  stray",
                            "B+A<=>D+C 1.0E12 0.0 500.0",
                            "DUP",
                            "Y+X<=>Z 1.00E12 0.0 500.0",
                            "O+N;1|=>P 1 0 0",
                            "LOW/1/",
                            "Q+(M)<=>S+R+(M) 5 0 0",
                        });
    // The first mechanism's writings (searched by the second mechanism).
    Write("r1an2b.int", {
                            "A+B<=>D+C 1.0E12 0.0 500.0",
                            "DUP",
                            "B+A<=>D+C 1.0E12 0.0 500.0",
                            "DUP",
                            "Y+X<=>Z 1.0E12 0.0 500.0",
                            "O+N;1|=>P 1 0 0",
                            "N;1+O<=>P 1 0 0",
                            "Q+(M)<=>S+R+(M) 5 0 0",
                            "REV/1 0 0/",
                        });
    // The second mechanism's writings (searched by the first mechanism).
    Write("r2an1b.int", {
                            "A+B<=>C+D 1.0E12 0.0 500.0",
                            "DUP",
                            "A+B<=>C+D 1.0E12 0.0 500.0",
                            "DUP",
                            "X+Y<=>Z 1.00E12 0.0 500.0",
                            "N;1+O|=>P 1 0 0",
                            "LOW/1/",
                            "Q+(M)<=>R+S+(M) 5 0 0",
                        });
  }
};

TEST(MatchReorderedReactionsTest, BothHalvesByteForByte) {
  Mechanisms m;
  EXPECT_EQ(MatchReorderedReactions(m.engine), StageResult::kContinue);
  // Second mechanism: hits are dropped with their auxiliary lines; a rate text
  // that differs in one character is no hit; the stray line before the first
  // reaction is not written.
  EXPECT_EQ(m.Read("r2an1c.int"), Crlf({"Y+X<=>Z 1.00E12 0.0 500.0"}));
  // First mechanism: the unmatched reaction keeps three auxiliary lines
  // without their leading blanks; a reversible reaction does not match an
  // irreversible writing; the last reaction matches the last writing.
  EXPECT_EQ(m.Read("r1an2c.int"), Crlf({"X+Y<=>Z 1.0E12 0.0 500.0", "DUP", "LOW/1 2 3/",
                                        "TROE/1 2 3/", "O+N;1<=>P 1 0 0"}));
  // One "(#)" line per matched reaction, however many writings equal it; the
  // carried comma comes back and the irreversible arrow stays.
  EXPECT_EQ(m.Read("comcom.int"), Crlf({"H2\t<=>\tH+H", "DUP", "(#)A+B<=>C+D\t1.0E12\t0.0\t500.0",
                                        "(#)N,1+O|=>P\t1\t0\t0", "(#)Q(+M)<=>R+S(+M)\t5\t0\t0"}));
  const ModPubVar& s = m.state();
  EXPECT_EQ(s.CommonReactionCount, 4);
  EXPECT_EQ(s.R1an2cPath, m.dir.PathOf("r1an2c.int"));
  EXPECT_EQ(s.R2an1cPath, m.dir.PathOf("r2an1c.int"));
  EXPECT_EQ(m.window.set_values(), std::vector<int>{50});
  EXPECT_TRUE(m.window.tick_visible(2));
  EXPECT_EQ(m.engine.MSFlexGrid1().Get(1, 1), "");
}

TEST(MatchReorderedReactionsTest, LastReactionCarriesTheLookAheadRows) {
  Mechanisms m;
  m.Write("r1an2a.int", {"U<=>V+W 1 0 0", "DUP"});
  EXPECT_EQ(MatchReorderedReactions(m.engine), StageResult::kContinue);
  EXPECT_EQ(m.Read("r1an2c.int"), Crlf({"U<=>V+W 1 0 0", "DUP", "", ""}));
}

TEST(MatchReorderedReactionsTest, WithoutWritingsTheResidueIsACopy) {
  Mechanisms m;
  m.Write("r1an2b.int", {});
  m.Write("r2an1b.int", {});
  EXPECT_EQ(MatchReorderedReactions(m.engine), StageResult::kContinue);
  EXPECT_EQ(m.Read("r2an1c.int"), m.Read("r2an1a.int"));
  EXPECT_EQ(m.Read("r1an2c.int"), m.Read("r1an2a.int"));  // four auxiliary lines, blanks kept
  EXPECT_EQ(m.Read("comcom.int"), Crlf({"H2\t<=>\tH+H", "DUP"}));
  EXPECT_EQ(m.state().CommonReactionCount, 1);
  EXPECT_TRUE(m.window.set_values().empty());  // the bar keeps the previous stage's value
}

TEST(MatchReorderedReactionsTest, EmptyOuterListGivesAnEmptyResidue) {
  Mechanisms m;
  m.Write("r2an1a.int", {});
  m.Write("r1an2a.int", {});
  EXPECT_EQ(MatchReorderedReactions(m.engine), StageResult::kContinue);
  EXPECT_TRUE(m.dir.Exists("r2an1c.int"));
  EXPECT_EQ(m.Read("r2an1c.int"), "");
  EXPECT_EQ(m.Read("r1an2c.int"), "");
  EXPECT_EQ(m.window.set_values(), std::vector<int>{50});
}

// One half of the matching as a plain scan; a hit of the second half goes to
// `common` as a "(#)" common line.
std::vector<std::string> ScanHalf(const std::vector<std::string>& outer,
                                  const std::vector<std::string>& inner,
                                  std::vector<std::string>* common) {
  return testing::ScanWholeLineMatch(outer, inner, [common](const std::string& line) {
    if (common != nullptr) common->push_back("(#)" + CommonLine(line));
  });
}

TEST(MatchReorderedReactionsTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(4242);
  const std::vector<std::string> reactions = {
      "A+B<=>C 1 0 0", "B+A<=>C 1 0 0",   "A+B|=>C 1 0 0",   "B+A|=>C 1 0 0",  "C<=>A+B 2 0 0",
      "C<=>B+A 2 0 0", "A+B<=>C 1.0 0 0", "D;1+E<=>F 3 0 0", "E+D;1<=>F 3 0 0"};
  const std::vector<std::string> auxiliary = {"DUP", "  DUP", "LOW/1 2 3/", "REV/1 0 0/"};
  auto list = [&](int size, bool aux) {
    std::vector<std::string> lines;
    for (int i = 0; i < size; ++i) {
      lines.push_back(aux && rng() % 3 == 0 ? auxiliary[rng() % auxiliary.size()]
                                            : reactions[rng() % reactions.size()]);
    }
    return lines;
  };
  for (int round = 0; round < 40; ++round) {
    StageFixture f;
    const std::vector<std::string> a1 = list(static_cast<int>(rng() % 25), true);
    const std::vector<std::string> a2 = list(static_cast<int>(rng() % 25), true);
    const std::vector<std::string> b1 = list(1 + static_cast<int>(rng() % 20), true);
    const std::vector<std::string> b2 = list(1 + static_cast<int>(rng() % 20), true);
    f.Write("comcom.int", {"X<=>Y 1 0 0"});
    f.Write("r1an2a.int", a1);
    f.Write("r2an1a.int", a2);
    f.Write("r1an2b.int", b1);
    f.Write("r2an1b.int", b2);
    ASSERT_EQ(MatchReorderedReactions(f.engine), StageResult::kContinue);
    std::vector<std::string> common = {"X<=>Y 1 0 0"};
    ASSERT_EQ(f.Read("r2an1c.int"), Crlf(ScanHalf(a2, b1, nullptr))) << round;
    ASSERT_EQ(f.Read("r1an2c.int"), Crlf(ScanHalf(a1, b2, &common))) << round;
    ASSERT_EQ(f.Read("comcom.int"), Crlf(common)) << round;
  }
}

}  // namespace
}  // namespace veltrane
