#include "rates/evaluate_pair_rates.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/report_numbers.h"
#include "common/text_ops.h"
#include "rates/pair_table.h"
#include "rates/rate_constant.h"

namespace veltrane {

namespace {

// One member's rate constant at one temperature: the cell's text and the value
// a reader of the cell gets back (NaN for kNoValue).
struct StoredRate {
  std::string text;
  double value;
};

// A, n and Ea of one member, read from its three cells.
using Parameters = std::array<double, 3>;

Parameters ReadParameters(const WorkTable& table, std::int64_t row, int first_column) {
  return {ReadNumber(table.Get(row, first_column)), ReadNumber(table.Get(row, first_column + 1)),
          ReadNumber(table.Get(row, first_column + 2))};
}

StoredRate Rate(const Parameters& p, int t, double gas_constant) {
  StoredRate rate{StoredNumberText(RateConstant(p[0], p[1], p[2], t, gas_constant)), 0.0};
  rate.value =
      rate.text == kNoValue ? std::numeric_limits<double>::quiet_NaN() : ReadNumber(rate.text);
  return rate;
}

std::string LogRatioCell(const StoredRate& k1, const StoredRate& k2, int t) {
  if (t <= 0) return std::string(kNoValue);
  const std::optional<double> ratio = RateLogRatio(k1.value, k2.value);
  return ratio ? StoredNumberText(*ratio) : std::string(kNoValue);
}

}  // namespace

std::optional<double> RateLogRatio(double k1, double k2) {
  if (!std::isfinite(k1) || !std::isfinite(k2) || k1 == 0.0 || k2 == 0.0) return std::nullopt;
  if ((k1 < 0.0) != (k2 < 0.0)) return std::nullopt;
  const double ratio = k1 / k2;
  // Overflow gives infinity and underflow zero; the logarithm of any finite
  // positive ratio is finite.
  if (!std::isfinite(ratio) || ratio <= 0.0) return std::nullopt;
  return std::abs(veltrane::log10(ratio));
}

void EvaluatePairRates(WorkTable& table, std::int64_t rows, int t1, int t2, double gas_constant) {
  using namespace pair_column;
  for (std::int64_t r = 1; r <= rows; ++r) {
    const Parameters first = ReadParameters(table, r, kA1);
    const Parameters second = ReadParameters(table, r, kA2);
    StoredRate k1_t1 = Rate(first, t1, gas_constant);
    StoredRate k1_t2 = Rate(first, t2, gas_constant);
    StoredRate k2_t1 = Rate(second, t1, gas_constant);
    StoredRate k2_t2 = Rate(second, t2, gas_constant);
    table.Set(r, kLogRatioAtT1, LogRatioCell(k1_t1, k2_t1, t1));
    table.Set(r, kLogRatioAtT2, LogRatioCell(k1_t2, k2_t2, t2));
    table.Set(r, kK1AtT1, std::move(k1_t1.text));
    table.Set(r, kK1AtT2, std::move(k1_t2.text));
    table.Set(r, kK2AtT1, std::move(k2_t1.text));
    table.Set(r, kK2AtT2, std::move(k2_t2.text));
  }
}

}  // namespace veltrane
