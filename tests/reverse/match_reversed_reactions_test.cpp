#include "reverse/match_reversed_reactions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/reverse/pass_fixture.h"
#include "tests/support/plain_scans.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::PassFixture;
using Lines = std::vector<std::string>;

TEST(MatchReversedReactionsTest, BothPassesByteForByte) {
  PassFixture f;
  f.Write("r1an2ainv.int",
          {"A+B<=>C 1.0E13 0.0 0.0", "   DUP", "H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0",
           "LOW / 6.3E+20 -1.7 524.8 /", "E|=>F 2 0 0", "G<=>H 1 0 0", "  REV / 1 0 0 /",
           "J;1+K<=>L 3 0 0", "A+B<=>C 1.0E13 0.0 0.0", "M+N<=>P 5 0 0", "X1"});
  f.Write("r2an1ainv.int", {"C<=>B+A 1.0E13 0.0 0.0", "DUP", "F<=>E 2 0 0", "H<=>G 1.0 0 0",
                            "L<=>K+J;1 3 0 0", "Q<=>R 4 0 0", "  X2", "Y2"});
  // The first mechanism's writings, and the second's; a writing's own
  // auxiliary lines never hold "=>".
  f.Write("r1an2binv.int", {"C<=>B+A 1.0E13 0.0 0.0", "DUP", "C<=>A+B 1.0E13 0.0 0.0", "DUP",
                            "F|=>E 2 0 0", "H<=>G 1 0 0", "L<=>K+J;1 3 0 0"});
  f.Write("r2an1binv.int", {"B+A<=>C 1.0E13 0.0 0.0", "A+B<=>C 1.0E13 0.0 0.0", "DUP",
                            "E<=>F 2 0 0", "G<=>H 1.0 0 0", "R<=>Q 4 0 0", "J;1+K<=>L 3 0 0",
                            "H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0"});
  ASSERT_EQ(MatchReversedReactions(f.engine), StageResult::kContinue);

  // First pass: hits (one on the inner list's last line) vanish with their
  // auxiliary lines; another rate text ("1.0" against "1") or another arrow is
  // no hit.
  EXPECT_EQ(f.Read("r2an1cinv.int"),
            Crlf({"F<=>E 2 0 0", "H<=>G 1.0 0 0", "Q<=>R 4 0 0", "X2", "Y2", ""}));
  // Second pass: hits (one on the inner list's last line, one met twice) are
  // recorded unchanged, in the internal notation.
  EXPECT_EQ(f.Read("comcominv.int"),
            Crlf({"(###)A+B<=>C 1.0E13 0.0 0.0", "(###)H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0",
                  "(###)J;1+K<=>L 3 0 0", "(###)A+B<=>C 1.0E13 0.0 0.0"}));
  // Residue windows lose their leading blanks; the last reaction's window
  // carries the look-ahead rows past the data as empty lines.
  EXPECT_EQ(f.Read("r1an2cinv.int"),
            Crlf({"E|=>F 2 0 0", "G<=>H 1 0 0", "REV / 1 0 0 /", "M+N<=>P 5 0 0", "X1", "", ""}));

  const ModPubVar& s = f.state();
  EXPECT_EQ(s.R2an1cInvPath, f.dir.PathOf("r2an1cinv.int"));
  EXPECT_EQ(s.R1an2cInvPath, f.dir.PathOf("r1an2cinv.int"));
  EXPECT_EQ(s.ComcomInvPath, f.dir.PathOf("comcominv.int"));
  EXPECT_EQ(f.window.set_values(), std::vector<int>{100});
  EXPECT_TRUE(f.TablesClear());
}

TEST(MatchReversedReactionsTest, WithoutWritingsAPassCopiesItsList) {
  {
    SCOPED_TRACE("the first mechanism has no writings");
    PassFixture f;
    const Lines second = {"C<=>B+A 1 0 0", "   DUP", "D<=>E 2 0 0"};
    f.Write("r1an2ainv.int", {"A+B<=>C 1 0 0"});
    f.Write("r2an1ainv.int", second);
    f.Write("r1an2binv.int", {});
    f.Write("r2an1binv.int", {"B+A<=>C 1 0 0", "A+B<=>C 1 0 0"});
    ASSERT_EQ(MatchReversedReactions(f.engine), StageResult::kContinue);
    EXPECT_EQ(f.Read("r2an1cinv.int"), Crlf(second));
    EXPECT_EQ(f.Read("r1an2cinv.int"), "");
    EXPECT_EQ(f.Read("comcominv.int"), Crlf({"(###)A+B<=>C 1 0 0"}));
    EXPECT_EQ(f.window.set_values(), std::vector<int>{100});
  }
  {
    SCOPED_TRACE("the second mechanism has no writings");
    PassFixture f;
    const Lines first = {"A+B<=>C 1 0 0", "  DUP", "X<=>Y 2 0 0"};
    f.Write("r1an2ainv.int", first);
    f.Write("r2an1ainv.int", {"C<=>B+A 1 0 0"});
    f.Write("r1an2binv.int", {"C<=>B+A 1 0 0"});
    f.Write("r2an1binv.int", {});
    // A list left by an earlier run is never read as this run's.
    f.dir.Write("comcominv.int", "(###)OLD<=>LINE 1 0 0\r\n");
    ASSERT_EQ(MatchReversedReactions(f.engine), StageResult::kContinue);
    EXPECT_EQ(f.Read("r1an2cinv.int"), Crlf(first));
    EXPECT_EQ(f.Read("r2an1cinv.int"), "");
    EXPECT_TRUE(f.dir.Exists("comcominv.int"));
    EXPECT_EQ(f.Read("comcominv.int"), "");
    EXPECT_TRUE(f.engine.created_files().Holds(f.dir.PathOf("comcominv.int")));
    // The bar keeps the 90 of the stage before.
    EXPECT_TRUE(f.window.set_values().empty());
    EXPECT_TRUE(f.TablesClear());
  }
}

// A quote or a comma in a line (which the internal notation never holds) may
// change that line's row but never shifts the rows after it.
TEST(MatchReversedReactionsTest, QuotesAndCommasNeverShiftTheRows) {
  PassFixture f;
  f.Write("r1an2ainv.int", {"A<=>B 1 0 0", "\"NOTE, one", "X,Y", "C<=>D 2 0 0", "Z", "W"});
  f.Write("r2an1ainv.int", {});
  f.Write("r1an2binv.int", {});
  f.Write("r2an1binv.int", {"Q<=>R 1 0 0"});
  ASSERT_EQ(MatchReversedReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r1an2cinv.int"),
            Crlf({"A<=>B 1 0 0", "NOTE, one", "X", "C<=>D 2 0 0", "Z", "W", ""}));
}

// One pass as a plain scan; a hit of the second pass goes to `opposed`.
Lines ScanPass(const Lines& outer, const Lines& inner, Lines* opposed) {
  return testing::ScanWholeLineMatch(outer, inner, [opposed](const std::string& line) {
    if (opposed != nullptr) opposed->push_back("(###)" + line);
  });
}

TEST(MatchReversedReactionsTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(9090);
  const Lines reactions = {"A+B<=>C 1 0 0", "C<=>B+A 1 0 0", "C<=>A+B 1 0 0",
                           "A+B|=>C 1 0 0", "C|=>B+A 1 0 0", "C<=>B+A 1.0 0 0",
                           "D;1<=>E 2 0 0", "E<=>D;1 2 0 0", "E<=>D;1 3 0 0"};
  const Lines auxiliary = {"DUP", "  DUP", "LOW / 1 2 3 /", "REV / 1 0 0 /"};
  auto list = [&](int size) {
    Lines lines;
    for (int i = 0; i < size; ++i) {
      lines.push_back(rng() % 3 == 0 ? auxiliary[rng() % auxiliary.size()]
                                     : reactions[rng() % reactions.size()]);
    }
    return lines;
  };
  for (int round = 0; round < 60; ++round) {
    PassFixture f;
    const Lines a1 = list(static_cast<int>(rng() % 20));
    const Lines a2 = list(static_cast<int>(rng() % 20));
    const Lines b1 = list(static_cast<int>(rng() % 15));
    const Lines b2 = list(static_cast<int>(rng() % 15));
    f.Write("r1an2ainv.int", a1);
    f.Write("r2an1ainv.int", a2);
    f.Write("r1an2binv.int", b1);
    f.Write("r2an1binv.int", b2);
    ASSERT_EQ(MatchReversedReactions(f.engine), StageResult::kContinue);
    Lines opposed;
    ASSERT_EQ(f.Read("r2an1cinv.int"), Crlf(ScanPass(a2, b1, nullptr))) << round;
    ASSERT_EQ(f.Read("r1an2cinv.int"), Crlf(ScanPass(a1, b2, &opposed))) << round;
    ASSERT_EQ(f.Read("comcominv.int"), Crlf(opposed)) << round;
  }
}

}  // namespace
}  // namespace veltrane
