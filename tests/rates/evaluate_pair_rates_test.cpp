#include "rates/evaluate_pair_rates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/text_ops.h"
#include "rates/pair_table.h"

namespace veltrane {
namespace {

using namespace pair_column;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RateLogRatioTest, ComparableAndNotComparablePairs) {
  struct Case {
    const char* name;
    double k1;
    double k2;
    std::optional<double> want;
  };
  const Case cases[] = {
      {"equal", 3e12, 3e12, 0.0},
      {"twice as fast", 2e13, 1e13, std::log(2.0) / std::log(10.0)},
      {"order does not matter", 1e13, 2e13, std::log(2.0) / std::log(10.0)},
      {"two negative constants compare normally", -1e13, -1e14, 1.0},
      {"first zero", 0.0, 1e13, std::nullopt},
      {"second zero", 1e13, 0.0, std::nullopt},
      {"first negative only", -1e13, 1e13, std::nullopt},
      {"second negative only", 1e13, -1e13, std::nullopt},
      {"infinite", kInf, 1e13, std::nullopt},
      {"not a number", 1e13, kNaN, std::nullopt},
      {"ratio overflows", 1e300, 1e-300, std::nullopt},
      {"ratio underflows to zero", 1e-300, 1e300, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = RateLogRatio(c.k1, c.k2);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
    if (got) {
      EXPECT_NEAR(*got, *c.want, 1e-15) << c.name;
    }
  }
}

// One pair row: A, n and Ea of each member.
void SetPair(WorkTable& t, std::int64_t row, const std::vector<std::string>& first,
             const std::vector<std::string>& second) {
  t.Set(row, kReaction, "A+B<=>C");
  for (int i = 0; i < 3; ++i) {
    t.Set(row, kA1 + i, first[i]);
    t.Set(row, kA2 + i, second[i]);
  }
}

TEST(EvaluatePairRatesTest, RateConstantsAndLogRatiosInTheirCells) {
  WorkTable t;
  SetPair(t, 1, {"1.0E+13", "0.0", "0.0"}, {"2.0E+13", "0.0", "0.0"});
  SetPair(t, 2, {"4.65E+12", "0.44", "1000.0"}, {"4.65E+12", "0.44", "1000.0"});
  SetPair(t, 3, {"1.0E+13", "0", "10000"}, {"1.0E+13", "0", "10000"});
  EvaluatePairRates(t, 3, 1000, 1500, 1.9872);

  // n = 0 and Ea = 0: the constant is A at both temperatures, stored plainly.
  EXPECT_EQ(t.Get(1, kK1AtT1), "10000000000000");
  EXPECT_EQ(t.Get(1, kK1AtT2), "10000000000000");
  EXPECT_EQ(t.Get(1, kK2AtT1), "20000000000000");
  // Differing only in A by a factor 2: log10 2 at both temperatures.
  EXPECT_EQ(t.Get(1, kLogRatioAtT1), "0.301029995663981");
  EXPECT_EQ(t.Get(1, kLogRatioAtT2), "0.301029995663981");
  // Equal parameters give 0.
  EXPECT_EQ(t.Get(2, kLogRatioAtT1), "0");
  EXPECT_EQ(t.Get(2, kLogRatioAtT2), "0");
  // The stored constant is the 15-digit form of the rate constant.
  EXPECT_NEAR(ReadNumber(t.Get(3, kK1AtT1)), 6.5244e10, 6.5244e10 * 5e-5);
  EXPECT_NEAR(ReadNumber(t.Get(3, kK1AtT2)), 3.4916e11, 3.4916e11 * 5e-5);
  // Nothing beyond column 13 is touched.
  EXPECT_EQ(t.Get(1, kIdenticalMark), "");
}

TEST(EvaluatePairRatesTest, NoRowsWritesNothing) {
  WorkTable t;
  SetPair(t, 1, {"1.0E+13", "0", "0"}, {"2.0E+13", "0", "0"});
  EvaluatePairRates(t, 0, 1000, 1500, 1.0);
  for (int column : {kK1AtT1, kK1AtT2, kK2AtT1, kK2AtT2, kLogRatioAtT1, kLogRatioAtT2}) {
    EXPECT_EQ(t.Get(1, column), "") << "column " << column;
  }
}

TEST(EvaluatePairRatesTest, EqualTemperaturesGiveEqualColumns) {
  WorkTable t;
  SetPair(t, 1, {"3.2E+10", "1.5", "2500"}, {"1.1E+11", "0.7", "-300"});
  EvaluatePairRates(t, 1, 1200, 1200, 8.3144);
  EXPECT_EQ(t.Get(1, kK1AtT1), t.Get(1, kK1AtT2));
  EXPECT_EQ(t.Get(1, kK2AtT1), t.Get(1, kK2AtT2));
  EXPECT_EQ(t.Get(1, kLogRatioAtT1), t.Get(1, kLogRatioAtT2));
  EXPECT_NE(t.Get(1, kLogRatioAtT1), "n/a");
}

TEST(EvaluatePairRatesTest, PairsThatCannotBeCompared) {
  WorkTable t;
  SetPair(t, 1, {"0", "0", "0"}, {"1.0E+13", "0", "0"});          // k1 zero
  SetPair(t, 2, {"-1.0E+13", "0", "0"}, {"1.0E+13", "0", "0"});   // one negative
  SetPair(t, 3, {"-1.0E+13", "0", "0"}, {"-2.0E+13", "0", "0"});  // both negative
  SetPair(t, 4, {"1.0E+300", "3", "0"}, {"1.0E+13", "0", "0"});   // k1 overflows
  EvaluatePairRates(t, 4, 1000, 1500, 1.0);

  EXPECT_EQ(t.Get(1, kK1AtT1), "0");
  EXPECT_EQ(t.Get(1, kLogRatioAtT1), "n/a");
  EXPECT_EQ(t.Get(1, kLogRatioAtT2), "n/a");
  EXPECT_EQ(t.Get(2, kK1AtT1), "-10000000000000");
  EXPECT_EQ(t.Get(2, kLogRatioAtT1), "n/a");
  EXPECT_EQ(t.Get(3, kLogRatioAtT1), "0.301029995663981");
  EXPECT_EQ(t.Get(4, kK1AtT1), "n/a");
  EXPECT_EQ(t.Get(4, kK2AtT1), "10000000000000");
  EXPECT_EQ(t.Get(4, kLogRatioAtT2), "n/a");

  // At a temperature of zero or below no pair is comparable, whatever its
  // constants come to there; at the other temperature it still is. A finite
  // constant is still stored, one that cannot be formed is not.
  WorkTable u;
  SetPair(u, 1, {"1.0E+13", "0", "1000"}, {"1.0E+13", "0", "1000"});
  SetPair(u, 2, {"1.0E+13", "0.5", "0"}, {"1.0E+13", "0.5", "0"});
  EvaluatePairRates(u, 2, 1000, -300, 1.0);
  EXPECT_EQ(u.Get(1, kLogRatioAtT1), "0");
  EXPECT_EQ(u.Get(1, kLogRatioAtT2), "n/a");
  EXPECT_NEAR(ReadNumber(u.Get(1, kK1AtT2)), 1.0e13 * std::exp(1000.0 / 300.0), 1e0);
  EXPECT_EQ(u.Get(2, kK1AtT2), "n/a");  // (-300)^0.5
  EXPECT_EQ(u.Get(2, kLogRatioAtT2), "n/a");
  EvaluatePairRates(u, 1, 0, 1500, 1.0);
  EXPECT_EQ(u.Get(1, kLogRatioAtT1), "n/a");
  EXPECT_EQ(u.Get(1, kLogRatioAtT2), "0");
}

}  // namespace
}  // namespace veltrane
