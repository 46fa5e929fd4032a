#include "rates/evaluate_pair_rates.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/report_numbers.h"
#include "common/text_ops.h"
#include "rates/pair_table.h"
#include "rates/rate_constant.h"

namespace veltrane {

namespace {

// The value of a number cell; a cell holding kNoValue is not a number.
double CellValue(const std::string& cell) {
  if (cell == kNoValue) return std::numeric_limits<double>::quiet_NaN();
  return ReadNumber(cell);
}

std::string RateCell(const WorkTable& table, std::int64_t row, int first_parameter, int t,
                     double gas_constant) {
  const double k = RateConstant(ReadNumber(table.Get(row, first_parameter)),
                                ReadNumber(table.Get(row, first_parameter + 1)),
                                ReadNumber(table.Get(row, first_parameter + 2)), t, gas_constant);
  return StoredNumberText(k);
}

std::string LogRatioCell(const WorkTable& table, std::int64_t row, int k1_column, int k2_column,
                         int t) {
  if (t <= 0) return std::string(kNoValue);
  const std::optional<double> ratio =
      RateLogRatio(CellValue(table.Get(row, k1_column)), CellValue(table.Get(row, k2_column)));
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
    table.Set(r, kK1AtT1, RateCell(table, r, kA1, t1, gas_constant));
    table.Set(r, kK1AtT2, RateCell(table, r, kA1, t2, gas_constant));
    table.Set(r, kK2AtT1, RateCell(table, r, kA2, t1, gas_constant));
    table.Set(r, kK2AtT2, RateCell(table, r, kA2, t2, gas_constant));
    table.Set(r, kLogRatioAtT1, LogRatioCell(table, r, kK1AtT1, kK2AtT1, t1));
    table.Set(r, kLogRatioAtT2, LogRatioCell(table, r, kK1AtT2, kK2AtT2, t2));
  }
}

}  // namespace veltrane
