#pragma once

#include <optional>
#include <string_view>

namespace veltrane {

// The gas constant that goes with a unit of activation energy: "J" (J/mol)
// 8.3144, "C" (cal/mol) 1.9872, "K" (Ea given in kelvin) 1; these exact
// values, not rounded forms of longer ones. Empty for any other unit.
std::optional<double> GasConstant(std::string_view ea_unit);

// RateConstant: the modified-Arrhenius rate constant k = (T^n x A) x e^x with
// x = (-Ea) / (T x R), evaluated in double precision in exactly this order so
// that every run gives the same digits. Unguarded: the result may be zero,
// negative or not finite, and the caller decides whether it can be compared.
double RateConstant(double a, double n, double ea, double t, double r);

}  // namespace veltrane
