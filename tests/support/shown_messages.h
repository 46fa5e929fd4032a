#pragma once

#include "tests/support/recording_window.h"

namespace veltrane::testing {

// The capacity message of the variant writers and the abort routine's message,
// exactly as a user sees them: a stage stopped by the capacity check shows the
// first, then the second.
inline const ShownMessage kCapacityMessage{
    "Your mechanism is too big and\r\nexceeds the limit of MSFlexGrid2\r\nPlease, contact Dr. "
    "Quenby or Dr. Larrow",
    "that's not a good news", Icon::kCritical};
// The capacity message of a pairing that would pass its bound of 150000 pairs.
inline const ShownMessage kPairCapacityMessage{
    "Your mechanisms pair too many reactions and\r\nexceed the limit of 150000 pairs\r\nPlease, "
    "contact Dr. Quenby or Dr. Larrow",
    "that's not a good news", Icon::kCritical};
inline const ShownMessage kAbortMessage{
    "An unexpected error happened during the comparison process.\r\nTry to detect the problem "
    "or contact the authors of this software tool.",
    "Error", Icon::kCritical};

}  // namespace veltrane::testing
