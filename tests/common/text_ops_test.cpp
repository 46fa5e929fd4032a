#include "common/text_ops.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "common/run_failure.h"

namespace veltrane {
namespace {

TEST(ReplaceAllTest, ScansFromTheLeftWithoutOverlap) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* want;
  };
  const Case cases[] = {
      {"H   O", "   ", ",", "H,O"},
      {"H    O", "   ", ",", "H, O"},    // four blanks: comma and one blank
      {"H      O", "   ", ",", "H,,O"},  // six blanks: two commas
      {"A(+M)<=>B(+M)", "(+", "+(", "A+(M)<=>B+(M)"},
      {"aaaa", "aa", "a", "aa"},  // inserted text is not scanned again
      {"", "x", "y", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.want) << c.text;
  }
}

TEST(CountTextTest, LeadingBlankOrMinus) {
  EXPECT_EQ(CountText(0), " 0");
  EXPECT_EQ(CountText(7), " 7");
  EXPECT_EQ(CountText(1500), " 1500");
  EXPECT_EQ(CountText(40000), " 40000");
  EXPECT_EQ(CountText(-7), "-7");
  EXPECT_EQ(CountText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(ReadNumberTest, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double want;
  };
  const Case cases[] = {
      {" 12", 12},    {"1500K", 1500},  {"1 000", 1000}, {"2.5E-3", 2.5e-3},
      {"", 0},        {"abc", 0},       {"2,5", 2},      {"-3.5", -3.5},
      {"+4", 4},      {"1e", 1},        {".5", 0.5},     {"7.", 7},
      {"\t1\n2", 12}, {"1.5e+2x", 150}, {"E5", 0},       {"-", 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.want) << "'" << c.text << "'";
  }
}

TEST(ReadNumberTest, IgnoresACommaDecimalLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = before ? before : "C";
  // Any comma-decimal locale this machine has; the test still checks "C" when none.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
  }
  EXPECT_DOUBLE_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ReadNumber("1,5"), 1.0);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ToInt16Test, RoundsHalfToEvenAndRefusesOverflow) {
  EXPECT_EQ(ToInt16(0.5), 0);
  EXPECT_EQ(ToInt16(1.5), 2);
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(1000.4), 1000);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.0), -32768);
  EXPECT_FALSE(ToInt16(32767.5).has_value());
  EXPECT_FALSE(ToInt16(1e9).has_value());
  EXPECT_FALSE(ToInt16(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(ToInt16(std::nan("")).has_value());
}

TEST(Log10Test, IsTheQuotientOfNaturalLogarithms) {
  EXPECT_EQ(log10(1000), 2.9999999999999996);
  EXPECT_EQ(log10(10), 1.0);
  EXPECT_EQ(log10(1), 0.0);
  EXPECT_THROW(log10(0), RunFailure);
  EXPECT_THROW(log10(-1), RunFailure);
  EXPECT_THROW(log10(std::numeric_limits<double>::infinity()), RunFailure);
}

}  // namespace
}  // namespace veltrane
