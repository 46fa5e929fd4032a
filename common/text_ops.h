#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

// True when `marker` occurs anywhere in `text` (exact, case-sensitive).
inline bool Holds(std::string_view text, std::string_view marker) {
  return text.find(marker) != std::string_view::npos;
}

// True when `text` starts with `prefix` (no blank allowed before it).
inline bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Replaces every occurrence of `from` by `to`, scanning from the left; the
// inserted text is not scanned again, so occurrences never overlap.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// True when two texts are equal once the letters A-Z are taken as a-z; every
// other byte, letters beyond A-Z included, must be equal as it is. Names that
// a folder ignoring letter case would take for one name are equal here.
bool EqualIgnoringCaseAToZ(std::string_view a, std::string_view b);

// Number of characters of a UTF-8 text: continuation bytes are not counted, so
// a label cut by characters never splits one.
std::size_t CharacterCount(std::string_view text);

// The first `count` characters of a UTF-8 text, never ending inside a
// character; the whole text when it has no more than `count`.
std::string_view LeftCharacters(std::string_view text, std::size_t count);

// Decimal digits after one blank for zero or more, after "-" below zero.
std::string CountText(std::int64_t value);

// Reads the leading number of a text whatever the locale: blanks, TABs and line
// feeds are ignored, only "." is a decimal point, and a text that does not begin
// with a number reads as 0.
double ReadNumber(std::string_view text);

// Nearest 16-bit integer, a value exactly halfway going to the even neighbour;
// empty when the result does not fit (or the value is not finite).
std::optional<std::int16_t> ToInt16(double value);

// Base-10 logarithm computed as ln(x) / ln(10); the quotient is the contract
// (log10(1000) gives 2.9999999999999996). Throws RunFailure for x <= 0 or a
// value that is not finite.
double log10(double x);

}  // namespace veltrane
