#include "common/text_ops.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/run_failure.h"
#include "tests/support/test_files.h"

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

// Only A-Z meet a-z: the bytes 32 apart from them in other places ("@" and
// "`", "[" and "{") and letters beyond A-Z stay apart.
TEST(EqualIgnoringCaseAToZTest, FoldsOnlyTheLettersAToZ) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"Summary.txt", "summary.TXT", true}, {"AZaz", "azAZ", true},
      {"x.txt", "x.txt ", false},           {"@[\\]^_", "`{|}~\x7f", false},
      {"\xc3\x89", "\xc3\xa9", false},      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualIgnoringCaseAToZ(c.a, c.b), c.equal) << c.a << " | " << c.b;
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

TEST(CharacterCutTest, CountsAndCutsWholeCharacters) {
  struct Case {
    const char* text;
    std::size_t count;
    std::size_t characters;  // of the whole text
    const char* left;        // its first `count` characters
  };
  const Case cases[] = {
      {"/home/ab/", 4, 9, "/hom"},
      {"/h\xC3\xA9/", 3, 4, "/h\xC3\xA9"},  // a two-byte character at the cut
      {"a\xF0\x9F\x98\x80"
       "b",
       2, 3, "a\xF0\x9F\x98\x80"},  // four bytes
      {"abc", 5, 3, "abc"},
      {"abc", 0, 3, ""},
      {"", 2, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(LeftCharacters(c.text, c.count), c.left) << c.text;
  }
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

// Whether a number is too large or too small for a double follows from its
// value, however the text shows it.
TEST(ReadNumberTest, OutOfRangeByValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string nines(400, '9');
  const std::string zeros(400, '0');
  struct Case {
    std::string text;
    double want;
  };
  const Case cases[] = {
      {nines, inf},
      {"-" + nines, -inf},
      {"1" + std::string(309, '0'), inf},
      {"1" + std::string(308, '0'), 1e308},
      {nines + ".5e-2", inf},
      {"1e309", inf},
      {"-1e309", -inf},
      {"1e99999999999999999999999", inf},
      {"1e-400", 0.0},
      {"0." + zeros + "1", 0.0},
      {"0." + zeros + "1e400", 0.1},  // small digits, large exponent: in range
      {nines + "e-800", 0.0},         // large digits, small exponent: too small
      {"0e99999", 0.0},
      {"1" + zeros + "e-400", 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.want)
        << c.text.substr(0, 40) << "... (" << c.text.size() << " characters)";
  }
  EXPECT_TRUE(std::signbit(ReadNumber("-1e-400")));
}

// Qt sets the C locale from the user's environment at start; a German desktop
// then has "," as its decimal point. Numbers must still read with ".".
TEST(ReadNumberTest, IgnoresACommaDecimalLocale) {
  testing::TempDir dir;
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + dir.folder() + "de_DE.UTF-8' > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0 && !dir.Exists("de_DE.UTF-8")) {
    GTEST_SKIP() << "no way to build a comma-decimal locale here";
  }
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  setenv("LOCPATH", dir.folder().c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_DOUBLE_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ReadNumber("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(ReadNumber("2.5E-3"), 2.5e-3);
  std::setlocale(LC_NUMERIC, saved.c_str());
  unsetenv("LOCPATH");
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
