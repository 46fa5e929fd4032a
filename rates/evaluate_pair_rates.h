#pragma once

#include <cstdint>
#include <optional>

#include "common/work_table.h"

namespace veltrane {

// RateLogRatio: |log10(k1 / k2)|, the distance of two rate constants on a
// decade scale. Empty when the two cannot be compared: either is zero or not
// finite, exactly one is negative, or their ratio is not a finite positive
// number (two negative constants give a positive ratio and compare normally).
std::optional<double> RateLogRatio(double k1, double k2);

// EvaluatePairRates: for rows 1..rows of the pair table, both members' rate
// constants at t1 and t2 (columns 5, 6, 10, 11) and their log ratio at each
// (12, 13), stored as StoredNumberText. The log ratios are formed from the
// constants as stored, so a later reader of the cells sees consistent numbers.
// A constant that is not finite is stored as kNoValue; a log ratio is kNoValue
// when its temperature is zero or below or RateLogRatio gives none.
void EvaluatePairRates(WorkTable& table, std::int64_t rows, int t1, int t2, double gas_constant);

}  // namespace veltrane
