#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veltrane {

// Every file the program writes into the working folder, named once here.
namespace work_file {
inline constexpr std::string_view kElements1 = "elements1.int";
inline constexpr std::string_view kElements2 = "elements2.int";
inline constexpr std::string_view kElements = "elements.int";
inline constexpr std::string_view kSpecies1 = "species1.int";
inline constexpr std::string_view kSpecies2 = "species2.int";
inline constexpr std::string_view kSpecies = "species.int";
inline constexpr std::string_view kReactions1 = "reactions1.int";
inline constexpr std::string_view kReactions2 = "reactions2.int";
inline constexpr std::string_view kPlusm = "plusm.int";
inline constexpr std::string_view kReact1an2 = "react1an2.int";
inline constexpr std::string_view kReact2an1 = "react2an1.int";
inline constexpr std::string_view kComcom = "comcom.int";
inline constexpr std::string_view kR1an2a = "r1an2a.int";
inline constexpr std::string_view kR2an1a = "r2an1a.int";
inline constexpr std::string_view kR1an2b = "r1an2b.int";
inline constexpr std::string_view kR2an1b = "r2an1b.int";
inline constexpr std::string_view kErreur = "erreur.int";
inline constexpr std::string_view kR1an2c = "r1an2c.int";
inline constexpr std::string_view kR2an1c = "r2an1c.int";
inline constexpr std::string_view kR1an2p = "r1an2p.int";
inline constexpr std::string_view kR2an1p = "r2an1p.int";
inline constexpr std::string_view kR1comb = "r1comb.int";
inline constexpr std::string_view kR12com = "r12com.int";
inline constexpr std::string_view kR2rfile1 = "r2rfile1.int";
inline constexpr std::string_view kR2rfile2 = "r2rfile2.int";
inline constexpr std::string_view kR1anr2xxx = "r1anr2xxx.int";
inline constexpr std::string_view kR2anr1xxx = "r2anr1xxx.int";
inline constexpr std::string_view kR1an2aInv = "r1an2ainv.int";
inline constexpr std::string_view kR2an1aInv = "r2an1ainv.int";
inline constexpr std::string_view kR1an2bInv = "r1an2binv.int";
inline constexpr std::string_view kR2an1bInv = "r2an1binv.int";
inline constexpr std::string_view kR1an2cInv = "r1an2cinv.int";
inline constexpr std::string_view kR2an1cInv = "r2an1cinv.int";
inline constexpr std::string_view kComcomInv = "comcominv.int";
inline constexpr std::string_view kR1an2pInv = "r1an2pinv.int";
inline constexpr std::string_view kR2an1pInv = "r2an1pinv.int";
inline constexpr std::string_view kR1combInv = "r1combinv.int";
inline constexpr std::string_view kR12comInv = "r12cominv.int";
inline constexpr std::string_view kComreac = "comreac.int";
inline constexpr std::string_view kR1anr2 = "r1anr2.int";
inline constexpr std::string_view kR2anr1 = "r2anr1.int";

// Every work file name of a run. A stage that adds a work file adds its name
// here.
inline constexpr std::array kAll = {
    kElements1,  kElements2, kElements,  kSpecies1,  kSpecies2,  kSpecies,   kReactions1,
    kReactions2, kPlusm,     kReact1an2, kReact2an1, kComcom,    kR1an2a,    kR2an1a,
    kR1an2b,     kR2an1b,    kErreur,    kR1an2c,    kR2an1c,    kR1an2p,    kR2an1p,
    kR1comb,     kR12com,    kR2rfile1,  kR2rfile2,  kR1anr2xxx, kR2anr1xxx, kR1an2aInv,
    kR2an1aInv,  kR1an2bInv, kR2an1bInv, kR1an2cInv, kR2an1cInv, kComcomInv, kR1an2pInv,
    kR2an1pInv,  kR1combInv, kR12comInv, kComreac,   kR1anr2,    kR2anr1};
}  // namespace work_file

// The working copies of the two chosen mechanisms, each in its file's folder.
inline constexpr std::string_view kWorkCopyName1 = "tempo.velt";
inline constexpr std::string_view kWorkCopyName2 = "tempo2.velt";

// Every name the program writes beside a chosen mechanism: the two working
// copies, then the work files of a run.
inline constexpr auto kProgramFileNames = [] {
  std::array<std::string_view, 2 + work_file::kAll.size()> names{kWorkCopyName1, kWorkCopyName2};
  for (std::size_t i = 0; i < work_file::kAll.size(); ++i) names[2 + i] = work_file::kAll[i];
  return names;
}();

// True for the name of a file the program writes beside the mechanisms (a
// working copy or a work file): a mechanism of that name would be overwritten.
inline bool IsProgramFileName(std::string_view name) {
  for (std::string_view program_file : kProgramFileNames) {
    if (name == program_file) return true;
  }
  return false;
}

}  // namespace veltrane
