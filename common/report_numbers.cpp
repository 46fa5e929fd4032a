#include "common/report_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace veltrane {

namespace {

constexpr int kSignificantDigits = 15;

// A finite value as sign, 15 significant digits and the decimal exponent of the
// first one: value = d0.d1...d14 x 10^exponent. Zero has all digits "0",
// exponent 0 and no sign.
struct DecimalForm {
  bool negative = false;
  std::array<char, kSignificantDigits> digits{};
  int exponent = 0;
};

DecimalForm ToDecimalForm(double value) {
  DecimalForm form;
  if (value == 0.0) value = 0.0;  // no sign for -0
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                    kSignificantDigits - 1);
  const char* p = buf;
  if (*p == '-') {
    form.negative = true;
    ++p;
  }
  // d.dddddddddddddde[+-]dd
  int k = 0;
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p != '.') form.digits[k++] = *p;
  }
  ++p;  // the 'e'
  const bool negative_exponent = *p == '-';
  ++p;
  int exponent = 0;
  std::from_chars(p, result.ptr, exponent);
  form.exponent = negative_exponent ? -exponent : exponent;
  return form;
}

// Adds one to a string of decimal digits; "999" becomes "1000".
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The first `keep` significant digits of `form`, rounded half away from zero
// on the digit after them (the decimal form is exact, so a 5 there means at
// least a half). `keep` may exceed 15 (zeros are added) or be 0 or less.
std::string RoundedDigits(const DecimalForm& form, int keep) {
  std::string digits;
  if (keep <= 0) {
    if (keep == 0 && form.digits[0] >= '5') digits = "1";
    return digits;
  }
  for (int i = 0; i < keep; ++i) digits.push_back(i < kSignificantDigits ? form.digits[i] : '0');
  if (keep < kSignificantDigits && form.digits[keep] >= '5') Increment(digits);
  return digits;
}

void AppendExponent(std::string& out, int exponent) {
  out.push_back(exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out.push_back('0');
  char buf[8];
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude);
  out.append(buf, result.ptr);
}

}  // namespace

std::string StoredNumberText(double value) {
  if (!std::isfinite(value)) return std::string(kNoValue);
  if (value == 0.0) return "0";
  char buf[64];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, kSignificantDigits);
  std::string out(buf, result.ptr);
  const std::size_t e = out.find('e');
  if (e != std::string::npos) out[e] = 'E';
  return out;
}

std::string ScientificText(double value) {
  if (!std::isfinite(value)) return std::string(kNoValue);
  if (value == 0.0) return "0.000E+00";
  const DecimalForm form = ToDecimalForm(value);
  std::string mantissa = RoundedDigits(form, 4);
  int exponent = form.exponent;
  if (mantissa.size() > 4) {  // 9.9995 rounded up to 10.00
    mantissa.resize(4);
    ++exponent;
  }
  std::string out;
  if (form.negative) out.push_back('-');
  out.push_back(mantissa[0]);
  out.push_back('.');
  out.append(mantissa, 1, 3);
  out.push_back('E');
  AppendExponent(out, exponent);
  return out;
}

std::string FixedText(double value) {
  if (!std::isfinite(value)) return std::string(kNoValue);
  const DecimalForm form = ToDecimalForm(value);
  // The digits of the value times 1000, rounded: those down to 10^-3.
  std::string thousandths = RoundedDigits(form, form.exponent + 1 + 3);
  const bool zero = thousandths.find_first_not_of('0') == std::string::npos;
  if (thousandths.size() < 4) thousandths.insert(0, 4 - thousandths.size(), '0');
  std::string out;
  if (form.negative && !zero) out.push_back('-');
  out.append(thousandths, 0, thousandths.size() - 3);
  out.push_back('.');
  out.append(thousandths, thousandths.size() - 3, 3);
  return out;
}

}  // namespace veltrane
