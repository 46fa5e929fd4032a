/*
 * Builds two related mechanism texts from one seeded random engine. The constructor fixes the
 * species list. Generate draws the first mechanism's reactions, some as duplicate pairs, then
 * gives each group one fate in the second mechanism: kept, reordered, rescaled, reversed or
 * dropped. It then inserts fresh draws at random places, and File renders both texts with the same
 * species block. Every draw comes from rng_ in a fixed order, so reordering any Uniform call
 * shifts every later value.
 */
#include "bench/mechanism_generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace veltrane::bench {

namespace {

// One reaction before rendering: species per side, the arrow kind, the three rate numbers and the
// lines printed after it, in order.
struct Reaction {
  std::vector<std::string> left;
  std::vector<std::string> right;
  bool irreversible = false;
  bool falloff = false;  // "(+M)" after each side
  double a = 1.0;
  double n = 0.0;
  double ea = 0.0;
  std::vector<std::string> auxiliary;
};

// Rounds half up on the scaled magnitude, then splits it by integer division. For example,
// Number(-2.3456, 3) scales 2.3456 to 2345.6, adds 0.5 and truncates to 2346, which prints "2" and
// "346" as "-2.346". A remainder of 5 is padded to "005".
std::string Number(double value, int decimals) {
  // Fixed formats without the locale: whole and decimal digits by hand.
  const bool negative = value < 0;
  double v = negative ? -value : value;
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long units = static_cast<long long>(v * static_cast<double>(scale) + 0.5);
  std::string digits = std::to_string(units / scale);
  if (decimals > 0) {
    std::string frac = std::to_string(units % scale);
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    digits += "." + frac;
  }
  return (negative ? "-" : "") + digits;
}

// A pre-exponential factor in the "1.234E+13" form.
std::string Scientific(double value) {
  // Brings the mantissa into [1, 10) by repeated division or multiplication. For example, 2.5e13
  // gives "2.500E+13". Zero skips both loops and gives "0.000E+00", and a one-digit exponent gains
  // a leading zero.
  int exponent = 0;
  while (value >= 10.0) {
    value /= 10.0;
    ++exponent;
  }
  while (value < 1.0 && value > 0.0) {
    value *= 10.0;
    --exponent;
  }
  std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
  if (e.size() < 2) e.insert(0, "0");
  return Number(value, 3) + "E" + (exponent < 0 ? "-" : "+") + e;
}

// Joins the species with '+' and no blanks; for a fall-off reaction "(+M)" follows the last
// species.
std::string Side(const std::vector<std::string>& species, bool falloff) {
  std::string out;
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (i > 0) out += '+';
    out += species[i];
  }
  if (falloff) out += "(+M)";
  return out;
}

// The equation, then A, n with three decimals and Ea with one, each after a single blank.
std::string Line(const Reaction& r) {
  return Side(r.left, r.falloff) + (r.irreversible ? "=>" : "<=>") + Side(r.right, r.falloff) +
         " " + Scientific(r.a) + " " + Number(r.n, 3) + " " + Number(r.ea, 1);
}

class Generator {
 public:
  // Each base yields 16 names plus 5 with "O", 4 with "O2", 3 with ",1" and 2 "I…-2,3" names,
  // which is 30 per base. Ten bases plus the ten small species give 310.
  explicit Generator(const MechanismOptions& options) : options_(options), rng_(options.seed) {
    const char* kBases[] = {"C", "CH", "C2H", "C3H", "C4H", "C5H", "C6H", "C7H", "N", "NH"};
    for (const char* base : kBases) {
      for (int h = 1; h <= 16; ++h) {
        std::string name = std::string(base) + std::to_string(h);
        species_.push_back(name);
        if (h % 3 == 0) species_.push_back(name + "O");
        if (h % 4 == 0) species_.push_back(name + "O2");
        if (h % 5 == 0) species_.push_back(name + ",1");  // a comma inside the name
        if (h % 7 == 0) species_.push_back("I" + name + "-2,3");
      }
    }
    for (const char* small : {"H", "O", "OH", "H2", "O2", "H2O", "HO2", "H2O2", "CO", "CO2"}) {
      species_.push_back(small);
    }
  }

  MechanismPair Generate() {
    // Each group is a reaction alone or a duplicate pair: the same equation
    // twice, each marked "DUP".
    std::vector<std::vector<Reaction>> groups;
    int count = 0;
    // A pair is taken only when two places remain, so the first mechanism ends with exactly
    // options_.reactions reactions.
    while (count < options_.reactions) {
      Reaction r = Draw();
      if (Uniform() < 0.04 && count + 2 <= options_.reactions) {
        Reaction twin = r;
        // The twin differs only in A, tripled. "DUP" goes first so it precedes any LOW, TROE or
        // REV line.
        twin.a *= 3.0;
        r.auxiliary.insert(r.auxiliary.begin(), "DUP");
        twin.auxiliary.insert(twin.auxiliary.begin(), "DUP");
        groups.push_back({r, twin});
      } else {
        groups.push_back({r});
      }
      count += static_cast<int>(groups.back().size());
    }
    std::vector<Reaction> first;
    for (const std::vector<Reaction>& group : groups) {
      first.insert(first.end(), group.begin(), group.end());
    }
    // A group meets one fate in the second mechanism, as a revision keeps,
    // changes or drops both reactions of a duplicate pair together: the second
    // never holds one of them alone.
    std::vector<Reaction> second;
    for (const std::vector<Reaction>& group : groups) {
      // These three draws are made once per group, whatever its fate, so both reactions of a pair
      // share the fate, the factor and the reversal choice.
      const double u = Uniform();
      const double factor = 1.5 + Uniform();
      const bool other_a_reversed = Uniform() < 0.5;
      for (const Reaction& r : group) {
        // The shares are cumulative. With the defaults (0.55, 0.15, 0.15, reversed 0), u below
        // 0.55 keeps the reaction, below 0.70 reorders it, below 0.85 rescales A, and anything
        // else drops it. only_in_first is never read.
        if (u < options_.identical) {
          second.push_back(r);
        } else if (u < options_.identical + options_.reordered) {
          second.push_back(Reordered(r));
        } else if (u < options_.identical + options_.reordered + options_.other_rate) {
          Reaction other = r;
          other.a *= factor;
          second.push_back(other);
        } else if (u < options_.identical + options_.reordered + options_.other_rate +
                           options_.reversed) {
          // A reversed reaction is shuffled first, then its sides are swapped; the arrow, the
          // fall-off flag and the auxiliary lines stay as drawn.
          Reaction turned = Reordered(r);
          std::swap(turned.left, turned.right);
          if (other_a_reversed) turned.a *= factor;
          second.push_back(turned);
        }
        // else: only in the first mechanism
      }
    }
    // Truncated, so 0.10 × 3000 gives 300 new reactions. Each is inserted at a position from 0 to
    // size, and the end counts as a position.
    const int extra = static_cast<int>(options_.only_in_second * options_.reactions);
    for (int i = 0; i < extra; ++i) {
      second.insert(second.begin() + static_cast<long>(Index(second.size() + 1)), Draw());
    }
    return {File(first), File(second)};
  }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  // size must be above zero, since size - 1 would otherwise wrap.
  std::size_t Index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng_);
  }
  const std::string& AnySpecies() { return species_[Index(species_.size())]; }

  Reaction Draw() {
    Reaction r;
    int n = 0;
    int m = 0;
    const double shape = Uniform();
    // Three-on-a-side shapes: 20% 3:3, 40% 3:2, 30% 2:3, and 10% split evenly between 3:1 and 1:3.
    if (shape < options_.three_on_a_side) {
      const double which = Uniform();
      if (which < 0.2) {
        n = 3;
        m = 3;
      } else if (which < 0.6) {
        n = 3;
        m = 2;
      } else if (which < 0.9) {
        n = 2;
        m = 3;
      } else {
        n = Uniform() < 0.5 ? 3 : 1;
        m = 4 - n;
      }
    } else {
      // Below 0.4 gives 2:2, from 0.4 to 0.7 gives 2:1, and from 0.7 gives 1:2.
      const double which = Uniform();
      n = which < 0.7 ? 2 : 1;
      m = which < 0.4 ? 2 : (which < 0.7 ? 1 : 2);
    }
    const double kind = Uniform();
    // About 8% of reactions become fall-off, and only when neither side has three species.
    if (kind < 0.08 && n <= 2 && m <= 2) {
      r.falloff = true;
      r.auxiliary.push_back("LOW / " + Scientific(1e18 * (1 + Uniform())) + " -1.000 0.0 /");
      if (Uniform() < 0.5) r.auxiliary.push_back("TROE / 0.700 1.0E+30 1.0E+30 1.0E+30 /");
    }
    for (int i = 0; i < n; ++i) r.left.push_back(AnySpecies());
    for (int i = 0; i < m; ++i) r.right.push_back(AnySpecies());
    // A third body adds "M" to both sides, so a 2:2 reaction becomes 3:3. Species are drawn with
    // replacement and can repeat.
    if (!r.falloff && kind > 0.9 && n < 3 && m < 3) {
      r.left.push_back("M");
      r.right.push_back("M");
    }
    r.irreversible = Uniform() < 0.1;
    // A is log-uniform from 1e8 to 1e14, n lies in [-2, 2) and Ea in [0, 60000).
    r.a = std::pow(10.0, 8.0 + 6.0 * Uniform());
    r.n = -2.0 + 4.0 * Uniform();
    r.ea = 60000.0 * Uniform();
    if (!r.irreversible && Uniform() < 0.03) r.auxiliary.push_back("REV / 1.000E+12 0.000 0.0 /");
    return r;
  }

  // Shuffles each side up to four times until its order differs. A side such as H+H cannot change,
  // and the loop gives up after four tries.
  Reaction Reordered(const Reaction& r) {
    Reaction out = r;
    const auto shuffle = [this](std::vector<std::string>& side) {
      if (side.size() < 2) return;
      const std::vector<std::string> before = side;
      for (int tries = 0; tries < 4 && side == before; ++tries) {
        std::shuffle(side.begin(), side.end(), rng_);
      }
    };
    shuffle(out.left);
    shuffle(out.right);
    return out;
  }

  // Species go eight to a row, joined by three blanks: 310 species fill 39 rows, the last holding
  // six.
  std::string File(const std::vector<Reaction>& reactions) {
    std::string text;
    auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("ELEMENTS");
    line("H   O   C   N   AR");
    line("END");
    line("SPECIES");
    for (std::size_t i = 0; i < species_.size(); i += 8) {
      std::string row;
      for (std::size_t k = i; k < std::min(species_.size(), i + 8); ++k) {
        if (!row.empty()) row += "   ";
        row += species_[k];
      }
      line(row);
    }
    line("END");
    line("REACTIONS");
    for (const Reaction& r : reactions) {
      line(Line(r));
      for (const std::string& aux : r.auxiliary) line(aux);
    }
    line("END");
    return text;
  }

  MechanismOptions options_;
  std::mt19937 rng_;
  std::vector<std::string> species_;
};

}  // namespace

// A fresh Generator per call restarts the engine from options.seed.
MechanismPair GenerateMechanismPair(const MechanismOptions& options) {
  return Generator(options).Generate();
}

}  // namespace veltrane::bench
