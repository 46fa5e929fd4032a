#include "common/text_ops.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/run_failure.h"

namespace veltrane {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  if (from.empty()) return std::string(text);
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text, pos, std::string_view::npos);
  return out;
}

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

bool EqualIgnoringCaseAToZ(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++n;
  }
  return n;
}

std::string_view LeftCharacters(std::string_view text, std::size_t count) {
  std::size_t started = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (started == count) return text.substr(0, i);
    ++started;
  }
  return text;
}

std::string CountText(std::int64_t value) {
  char buf[32];
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
  (void)ec;
  std::string out(value < 0 ? "-" : " ");
  out.append(buf, end);
  return out;
}

namespace {

// The power of ten of the first significant digit of a number in the form
// [-]digits[.digits][e[+-]digits] (0 for 1.5, 2 for 123, -3 for 0.001), with
// its exponent counted in; saturates far beyond any double's range. Not called
// for a number whose digits are all zero.
std::int64_t DecimalOrder(std::string_view number) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::size_t i = number[0] == '-' ? 1 : 0;
  std::int64_t order = -1;  // the order of the last integer digit seen so far, minus one
  bool significant = false;
  for (; i < number.size() && number[i] != '.' && number[i] != 'e'; ++i) {
    significant |= number[i] != '0';
    if (significant) ++order;
  }
  if (!significant && i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && number[i] == '0'; ++i) --order;
  }
  const std::size_t e = number.find('e');
  if (e == std::string_view::npos) return order;
  std::size_t j = e + 1;
  const bool down = number[j] == '-';
  if (number[j] == '+' || number[j] == '-') ++j;
  std::int64_t exponent = 0;
  for (; j < number.size(); ++j) exponent = std::min(kFar, exponent * 10 + (number[j] - '0'));
  return down ? order - exponent : order + exponent;
}

}  // namespace

double ReadNumber(std::string_view text) {
  // Keep only the characters that take part in the number, dropping the
  // separators that are ignored anywhere in the text.
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    compact.push_back(c);
  }
  std::size_t i = 0;
  const std::size_t n = compact.size();
  std::string number;
  if (i < n && (compact[i] == '+' || compact[i] == '-')) {
    if (compact[i] == '-') number.push_back('-');
    ++i;
  }
  std::size_t digits = 0;
  while (i < n && compact[i] >= '0' && compact[i] <= '9') {
    number.push_back(compact[i++]);
    ++digits;
  }
  if (i < n && compact[i] == '.') {
    ++i;
    std::string fraction;
    while (i < n && compact[i] >= '0' && compact[i] <= '9') fraction.push_back(compact[i++]);
    if (!fraction.empty()) {
      number += '.';
      number += fraction;
      digits += fraction.size();
    }
  }
  if (digits == 0) return 0.0;
  if (i < n && (compact[i] == 'E' || compact[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < n && (compact[j] == '+' || compact[j] == '-')) exponent.push_back(compact[j++]);
    std::size_t exp_digits = 0;
    while (j < n && compact[j] >= '0' && compact[j] <= '9') {
      exponent.push_back(compact[j++]);
      ++exp_digits;
    }
    if (exp_digits > 0) number += exponent;
  }
  double value = 0.0;
  const char* first = number.data();
  const char* last = number.data() + number.size();
  const auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as infinite, too small as zero, with the number's sign.
    // Which of the two is decided by the value's decimal order, not by the look
    // of the text: 400 nines hold no exponent and are still too large.
    const bool negative = number[0] == '-';
    const double magnitude = DecimalOrder(number) >= 0 ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
  }
  return value;
}

std::optional<std::int16_t> ToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

double log10(double x) {
  if (!(x > 0.0) || !std::isfinite(x)) {
    throw RunFailure(
        "The logarithm of a number that is zero, negative or not finite was asked for.");
  }
  return std::log(x) / std::log(10.0);
}

}  // namespace veltrane
