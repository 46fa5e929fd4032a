/*
 * Checks the number texts used in reports. ScientificText gives four significant digits with a
 * signed exponent of at least two digits, and FixedText gives three decimals. StoredNumberText
 * gives up to fifteen significant digits, which ReadNumber turns back into the value. Rounding is
 * half away from zero, judged on the value's fifteen-digit form, and non-finite values print as
 * "n/a". A decimal-comma locale must not change any of them.
 */
#include "common/report_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text_ops.h"
#include "tests/support/comma_locale.h"

namespace veltrane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  const char* name;
  double value;
  const char* text;
};

TEST(ReportNumbersTest, ScientificPattern) {
  // Worked case: 12345 is 1.2345E+04, and its half rounds up to 1.235E+04. 9999600 gives 9.9996,
  // which rounds to 10.000 and is written as 1.000E+07.
  const Case cases[] = {
      {"half rounds away from zero", 12345, "1.235E+04"},
      {"negative half", -12345, "-1.235E+04"},
      {"below one", 0.5, "5.000E-01"},
      {"mantissa rounded up to ten", 9999600, "1.000E+07"},
      {"nines just below the half stay", 9999400, "9.999E+06"},
      // 9.9995 is held a little below the half; its 15-digit form is the half.
      {"15-digit half, double just below", 9.9995, "1.000E+01"},
      {"15-digit half below one", 0.00012345, "1.235E-04"},
      {"zero", 0.0, "0.000E+00"},
      {"negative zero has no sign", -0.0, "0.000E+00"},
      {"two-digit exponent", 1.5e10, "1.500E+10"},
      {"two-digit negative exponent", 1e-10, "1.000E-10"},
      {"rounded up into a two-digit exponent", 9999600000, "1.000E+10"},
      {"rounded up out of exponent -11", 9.9996e-11, "1.000E-10"},
      {"three-digit exponent", 1e100, "1.000E+100"},
      {"three-digit negative exponent", 2.5e-300, "2.500E-300"},
      {"largest double", std::numeric_limits<double>::max(), "1.798E+308"},
      {"subnormal", 4.9406564584124654e-324, "4.941E-324"},
      {"exact value", 1.0, "1.000E+00"},
      {"infinity", kInf, "n/a"},
      {"not a number", kNaN, "n/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScientificText(c.value), c.text) << c.name;
}

TEST(ReportNumbersTest, FixedPattern) {
  // The cutoff is half a thousandth: 0.0005 rounds up to 0.001 while 0.00049999 gives 0.000, and a
  // negative that rounds to zero loses its sign.
  const Case cases[] = {
      {"half rounds away from zero", 0.0625, "0.063"},
      {"trailing zeros", 123.5, "123.500"},
      {"zero", 0.0, "0.000"},
      {"log10 of two", 0.30102999566398120, "0.301"},
      {"smallest half that rounds up", 0.0005, "0.001"},
      {"just below the smallest half", 0.00049999, "0.000"},
      {"far below", 1e-20, "0.000"},
      // 1.0005 is held a little below the half; its 15-digit form is the half.
      {"15-digit half, double just below", 1.0005, "1.001"},
      {"carry into the integer part", 999.9995, "1000.000"},
      {"negative", -0.0625, "-0.063"},
      {"negative that rounds to zero has no sign", -0.0001, "0.000"},
      {"large", 1e20, "100000000000000000000.000"},
      {"infinity", -kInf, "n/a"},
      {"not a number", kNaN, "n/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedText(c.value), c.text) << c.name;
}

TEST(ReportNumbersTest, StoredFormHasFifteenDigitsAndReadsBack) {
  // 1e13, fourteen digits, prints in full, while 1e15, sixteen digits, takes an exponent, as does
  // a value as small as 1e-7.
  const Case cases[] = {
      {"plain", 0.30103, "0.30103"},
      {"rounded to 15 digits", 0.1 + 0.2, "0.3"},
      {"large integer stays plain", 1e13, "10000000000000"},
      {"fraction of a large value", 65243698765.4321, "65243698765.4321"},
      {"small value takes an exponent", 1e-7, "1E-07"},
      {"huge value takes an exponent", 1.5e300, "1.5E+300"},
      {"sixteen digits take an exponent", 1e15, "1E+15"},
      {"negative", -2.5, "-2.5"},
      {"negative zero", -0.0, "0"},
      {"infinity", kInf, "n/a"},
      {"not a number", kNaN, "n/a"},
  };
  for (const Case& c : cases) {
    const std::string text = StoredNumberText(c.value);
    EXPECT_EQ(text, c.text) << c.name;
    // Only finite values are read back, because "n/a" is not a number.
    if (std::isfinite(c.value)) {
      EXPECT_DOUBLE_EQ(ReadNumber(text), c.value) << c.name;
    }
  }
  // Fifteen digits survive the trip through the text exactly.
  EXPECT_EQ(ReadNumber(StoredNumberText(0.123456789012345)), 0.123456789012345);
  EXPECT_EQ(StoredNumberText(1.0 / 3.0), "0.333333333333333");
}

// Qt sets the C locale from the user's environment; a German desktop then has
// "," as its decimal point, and the report numbers must not follow it.
TEST(ReportNumbersTest, DecimalCommaLocaleChangesNothing) {
  testing::CommaDecimalLocale comma;
  // Without a comma-decimal locale the checks below would prove nothing, so the test is skipped.
  if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale can be had here";
  EXPECT_EQ(StoredNumberText(0.30103), "0.30103");
  EXPECT_EQ(StoredNumberText(1.5e-7), "1.5E-07");
  EXPECT_EQ(ScientificText(12345), "1.235E+04");
  EXPECT_EQ(FixedText(0.0625), "0.063");
}

}  // namespace
}  // namespace veltrane
