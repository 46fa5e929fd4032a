#pragma once

#include <string>

#include "tests/support/test_files.h"

namespace veltrane::testing {

// Switches LC_NUMERIC to a German locale, whose decimal point is ",", for as
// long as the object lives, as Qt does on such a desktop; the locale is built
// in a temporary folder when the system lacks it. active() is false when no
// such locale can be had here, and the test should then skip.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale();
  ~CommaDecimalLocale();
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  bool active() const { return active_; }

 private:
  TempDir dir_;
  std::string saved_;
  bool active_ = false;
};

}  // namespace veltrane::testing
