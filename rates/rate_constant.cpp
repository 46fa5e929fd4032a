/*
 * Maps an energy unit to its gas constant and evaluates the modified-Arrhenius formula.
 * EvaluateRatesOfPairs throws before any rate is computed when GasConstant gives none.
 */
#include "rates/rate_constant.h"

#include <cmath>

namespace veltrane {

std::optional<double> GasConstant(std::string_view ea_unit) {
  if (ea_unit == "J") return 8.3144;
  if (ea_unit == "C") return 1.9872;
  if (ea_unit == "K") return 1.0;
  return std::nullopt;
}

double RateConstant(double a, double n, double ea, double t, double r) {
  const double x = (-ea) / (t * r);
  const double boltzmann = std::exp(x);
  return (std::pow(t, n) * a) * boltzmann;
}

}  // namespace veltrane
