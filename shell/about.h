#pragma once

#include <string_view>

namespace veltrane::about {

// What the about tab shows and where its two links lead. The addresses are
// placeholders on a reserved domain: no real person or site stands behind them.
inline constexpr std::string_view kVersionLine = "Veltrane version 2.20 - September 2004";
inline constexpr std::string_view kPlatformLine = "for Linux desktops";
inline constexpr std::string_view kContactFirstLine = "The Veltrane developers";
inline constexpr std::string_view kContactFurtherLines[] = {
    "Chemical kinetics tools", "Questions and reports are welcome by mail"};
inline constexpr std::string_view kWebAddress = "https://veltrane.invalid/";
inline constexpr std::string_view kMailAddress1 = "developers@veltrane.invalid";
inline constexpr std::string_view kMailAddress2 = "support@veltrane.invalid";
inline constexpr std::string_view kMailLink =
    "mailto:developers@veltrane.invalid,support@veltrane.invalid";
inline constexpr std::string_view kFooterNotice = "Veltrane, by the Veltrane developers";

}  // namespace veltrane::about
