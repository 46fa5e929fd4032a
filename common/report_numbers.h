#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// What a number cell or a report field holds in place of a value that cannot be
// formed or compared, so that no "inf" or "nan" ever reaches a file.
inline constexpr std::string_view kNoValue = "n/a";

// Every form below is built from the value's decimal form with 15 significant
// digits, whatever the locale: "." is the decimal point, there is no digit
// grouping, "-" stands before a negative value, and zero (of either sign) has
// no sign. A value that is not finite gives kNoValue.

// A number stored as text for a later step: the 15-significant-digit form with
// trailing zeros dropped, plain or with an exponent ("E", its sign and at
// least two digits), e.g. "0.30103", "65243698765.4321", "1E-07". ReadNumber
// reads it back whole, to the same double for every value of up to 15 digits.
std::string StoredNumberText(double value);

// The report pattern "0.000E+00": one digit, ".", three digits, "E", the
// exponent's sign and at least two digits; the mantissa is rounded half away
// from zero, and a mantissa rounded up to 10 becomes 1.000 with the exponent
// one higher (9999600 gives "1.000E+07", 0 gives "0.000E+00").
std::string ScientificText(double value);

// The report pattern "0.000": the integer part (at least "0"), ".", three
// decimals, rounded half away from zero (0.0625 gives "0.063"). A value that
// rounds to zero is written without a sign.
std::string FixedText(double value);

}  // namespace veltrane
