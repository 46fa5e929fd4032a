#include "rates/rate_constant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrane {
namespace {

TEST(RateConstantTest, ThreeUnitsOfActivationEnergy) {
  // A = 1.0E+13, n = 0, Ea = 10000 in each unit, at 1000 K and 1500 K.
  struct Case {
    const char* unit;
    double at_1000;
    double at_1500;
  };
  const Case cases[] = {
      {"C", 6.5244e10, 3.4916e11},
      {"J", 3.0037e12, 4.4851e12},
      {"K", 4.5400e8, 1.2726e10},
  };
  for (const Case& c : cases) {
    const std::optional<double> r = GasConstant(c.unit);
    ASSERT_TRUE(r.has_value()) << c.unit;
    // Within half a unit of the fifth significant digit.
    EXPECT_NEAR(RateConstant(1.0e13, 0, 10000, 1000, *r), c.at_1000, c.at_1000 * 5e-5) << c.unit;
    EXPECT_NEAR(RateConstant(1.0e13, 0, 10000, 1500, *r), c.at_1500, c.at_1500 * 5e-5) << c.unit;
  }
}

TEST(RateConstantTest, GasConstantsAreTheExactValues) {
  EXPECT_EQ(GasConstant("J"), 8.3144);
  EXPECT_EQ(GasConstant("C"), 1.9872);
  EXPECT_EQ(GasConstant("K"), 1.0);
  EXPECT_EQ(GasConstant(""), std::nullopt);
  EXPECT_EQ(GasConstant("j"), std::nullopt);
}

TEST(RateConstantTest, TemperatureExponentAndNoBarrier) {
  // Without a temperature exponent or a barrier the constant is A itself.
  EXPECT_EQ(RateConstant(2.5e12, 0, 0, 1000, 1.9872), 2.5e12);
  EXPECT_EQ(RateConstant(2.5e12, 0, 0, 1500, 8.3144), 2.5e12);
  // T^n scales A; a negative barrier speeds the reaction up.
  EXPECT_DOUBLE_EQ(RateConstant(1.0, 2.0, 0, 1000, 1), 1.0e6);
  EXPECT_DOUBLE_EQ(RateConstant(1.0, 0, -1000, 1000, 1), std::exp(1.0));
}

}  // namespace
}  // namespace veltrane
