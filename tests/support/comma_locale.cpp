/*
 * Builds a German locale with localedef in a temporary folder, switches LC_NUMERIC to it, and
 * restores the earlier locale afterwards.
 */
#include "tests/support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace veltrane::testing {

CommaDecimalLocale::CommaDecimalLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + dir_.folder() + "de_DE.UTF-8' > /dev/null 2>&1";
  // A failed localedef still counts when the locale folder exists.
  if (std::system(command.c_str()) != 0 && !dir_.Exists("de_DE.UTF-8")) return;
  setenv("LOCPATH", dir_.folder().c_str(), 1);
  // Active only if the switch works and the decimal point really is a comma.
  active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

CommaDecimalLocale::~CommaDecimalLocale() {
  std::setlocale(LC_NUMERIC, saved_.c_str());
  unsetenv("LOCPATH");
}

}  // namespace veltrane::testing
