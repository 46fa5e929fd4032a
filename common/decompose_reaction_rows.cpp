/*
 * Splits reaction lines held in a work table into six species slots. Each row's source may first
 * be cut from its rate text and copied to the rate, as-read and padded columns. Its sides are then
 * counted and padded to three species with "///" placeholders, then cut at '+' and the arrow into
 * three left and three right slots. Rows with too many species on a side stop after the copies,
 * before any slot is written.
 */
#include "common/decompose_reaction_rows.h"

#include <algorithm>

#include "common/text_ops.h"

namespace veltrane {

namespace {

// Positions are 1-based and 0 means "not found", so the cuts read as the rules
// state them. Find answers the first `c` at a position above `after`.
std::size_t Find(std::string_view text, char c, std::size_t after) {
  // For example, Find("A+B", '+', 0) gives 2, and starting after position 2 finds nothing and
  // gives 0.
  if (after >= text.size()) return 0;
  const std::size_t i = text.find(c, after);
  return i == std::string_view::npos ? 0 : i + 1;
}

// The characters strictly between positions x and y; empty when y does not lie
// beyond x, so that no cut ever has a negative length.
std::string_view Between(std::string_view text, std::size_t x, std::size_t y) {
  if (y <= x + 1 || x >= text.size()) return {};
  return text.substr(x, y - x - 1);
}

std::string Padded(std::string_view front, std::string_view e, std::string_view back) {
  std::string out;
  out.reserve(front.size() + e.size() + back.size());
  out.append(front).append(e).append(back);
  return out;
}

constexpr std::string_view kFront = "///+";
constexpr std::string_view kBack = "+///";

}  // namespace

// The rate part keeps its leading blank. A line with no blank is all equation.
RateSplit SplitRateText(std::string_view line) {
  const std::size_t b = line.find(' ');
  if (b == std::string_view::npos) return {line, {}};
  return {line.substr(0, b), line.substr(b)};
}

// Counts '+' on each side of the first '='. "A+B<=>C" gives 2 and 1; with no '=', right keeps the
// value SpeciesCounts starts with.
SpeciesCounts CountSpecies(std::string_view equation) {
  const std::size_t r = equation.find('=');
  const std::string_view left = equation.substr(0, r);
  SpeciesCounts counts;
  counts.left = static_cast<int>(std::count(left.begin(), left.end(), '+')) + 1;
  if (r != std::string_view::npos) {
    const std::string_view right = equation.substr(r);
    counts.right = static_cast<int>(std::count(right.begin(), right.end(), '+')) + 1;
  }
  return counts;
}

// Trace: "A+B=>C" has no '+' right of '=', so pass 1 appends "+///". In pass 2 the second '+' lies
// right of '=' and no third follows, so both sides gain one, giving "///+A+B=>C+///+///".
std::string PadSidesToThree(std::string_view equation) {
  // Pass 1: a side of one species gains a placeholder.
  std::string e1;
  {
    const std::string_view e = equation;
    const std::size_t r = Find(e, '=', 0);
    const std::size_t f = Find(e, '+', 0);
    const std::size_t g = Find(e, '+', r);
    // No '+' at all means one species per side, so both sides are padded.
    if (f == 0 && g == 0) {
      e1 = Padded(kFront, e, kBack);
    } else {
      e1 = std::string(e);
      if (f > r) e1 = Padded(kFront, e, {});
      if (g < r) e1 = Padded({}, e, kBack);
    }
  }
  // Pass 2: a side of two species gains the last placeholder.
  const std::string_view e = e1;
  const std::size_t r = Find(e, '=', 0);
  const std::size_t p1 = Find(e, '+', 0);
  const std::size_t p2 = Find(e, '+', p1);
  const std::size_t p3 = Find(e, '+', p2);
  const std::size_t p4 = Find(e, '+', p3);
  // The three tests read the '+' count per side after pass 1: 2:2 gains both placeholders, 3:2
  // gains one at the back, 2:3 gains one at the front, and 3:3 is returned as it is.
  if (p2 > r && p3 == 0) return Padded(kFront, e, kBack);
  if (p3 > r && p2 < r && p4 == 0) return Padded({}, e, kBack);
  if (p3 > r && p2 > r && p4 == 0) return Padded(kFront, e, {});
  return e1;
}

// Trace on "///+A+B<=>C+///+///": the first two '+' give "///" and "A", and '<' ends "B". After
// '>' the next two '+' give "C" and "///", and the rest "///". Without '<', a '|' ends the third
// left slot and marks the reaction irreversible.
SpeciesSlots SplitSpeciesSlots(std::string_view e) {
  SpeciesSlots s;
  auto put = [&s](int i, std::string_view text) {
    s.slot[i] = text;
    // The bit mask records which slots were cut, so only those cells are overwritten.
    s.written = static_cast<std::uint8_t>(s.written | (1u << i));
  };
  const std::size_t q1 = Find(e, '+', 0);
  if (q1 > 0) put(kL1, e.substr(0, q1 - 1));
  const std::size_t q2 = Find(e, '+', q1);
  if (q2 > 0) put(kL2, Between(e, q1, q2));
  std::size_t a = Find(e, '<', 0);
  if (a > 0) {
    put(kL3, Between(e, q2, a));
  } else {
    a = Find(e, '|', 0);
    if (a > 0) {
      put(kL3, Between(e, q2, a));
      s.irreversible = true;
    }
  }
  const std::size_t g = Find(e, '>', 0);
  const std::size_t q3 = Find(e, '+', g);
  if (q3 > g) put(kR1, Between(e, g, q3));
  const std::size_t q4 = Find(e, '+', q3);
  if (q4 > g) {
    put(kR2, Between(e, q3, q4));
    put(kR3, e.substr(q4));
  }
  return s;
}

// Reads column 3 as it stands, with no rate cut, and treats every row, not only those holding
// "=>".
DecomposeOptions PairingRowOptions() {
  DecomposeOptions options;
  options.columns.source = 3;
  options.columns.padded = 11;
  options.columns.first_slot = 12;
  options.columns.irreversible = 22;
  options.split_rate_text = false;
  options.reaction_rows_only = false;
  return options;
}

void DecomposeReactionRows(WorkTable& table, std::int64_t row_count,
                           const DecomposeOptions& options) {
  const DecomposeColumns& c = options.columns;
  std::string line;  // the source, copied: writing a cell may move the one read
  for (std::int64_t row = 1; row <= row_count; ++row) {
    const std::string& source = table.Get(row, c.source);
    if (options.reaction_rows_only && !Holds(source, "=>")) continue;
    line.assign(source);

    std::string_view equation = line;
    if (options.split_rate_text) {
      const RateSplit cut = SplitRateText(line);
      equation = cut.equation;
      if (!cut.rate.empty()) table.Set(row, c.rate, std::string(cut.rate));
      if (c.as_read != 0) table.Set(row, c.as_read, std::string(equation));
      // The padded column first receives the unpadded equation, so it holds it even for rows
      // skipped by the count check; a row that passes overwrites it at the end.
      if (!cut.rate.empty() || c.padded != c.source)
        table.Set(row, c.padded, std::string(equation));
      if (options.reaction_rows_only && !Holds(equation, "=>")) continue;
    } else if (c.padded != c.source) {
      table.Set(row, c.padded, std::string(equation));
    }

    const SpeciesCounts counts = CountSpecies(equation);
    // Rows over the limit keep the rate and copy columns written above but get no slots.
    if (counts.left > kMaxSpeciesPerSide || counts.right > kMaxSpeciesPerSide) continue;

    std::string padded = PadSidesToThree(equation);
    const SpeciesSlots slots = SplitSpeciesSlots(padded);
    for (int i = 0; i < 6; ++i) {
      if (slots.written & (1u << i)) table.Set(row, c.first_slot + i, std::string(slots.slot[i]));
    }
    if (slots.irreversible) table.Set(row, c.irreversible, std::string(kIrreversibleMark));
    // Moved last because the slots are views into padded.
    table.Set(row, c.padded, std::move(padded));  // the slots are copied by now
  }
}

}  // namespace veltrane
