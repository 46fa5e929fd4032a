#include "reports/report_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "tests/support/engine_fixture.h"
#include "tests/support/unprivileged.h"

namespace veltrane {
namespace {

using testing::Mechanism;
using testing::ShownMessage;

// Two mechanisms chosen from one folder, a sub-folder and a link to the first
// mechanism beside them, and the six report names at their defaults.
struct ChosenPair : testing::LoadedEngine<> {
  testing::TempDir dir;
  ChosenPair() {
    Choose(1, dir.Write("one.mech", Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0"})));
    Choose(2, dir.Write("two.mech", Mechanism({"H"}, {"H2"}, {"H2<=>H+H 2 0 0"})));
    std::filesystem::create_directory(dir.PathOf("sub"));
    std::filesystem::create_symlink(dir.PathOf("one.mech"), dir.PathOf("alias.mech"));
  }
};

// The refusal of a Compare click as the window shows it: one box, no run, the
// boxes left as typed. Lists no folder, so that it holds where the folder may
// not be read.
void ExpectClickRefused(ChosenPair& p, const std::string& message, const std::string& what) {
  std::vector<std::string> typed;
  for (const ReportEntry& report : kReports) typed.push_back(p.window.GetText(report.box));
  p.engine.RunCmd_Click();
  EXPECT_EQ(
      p.window.messages(),
      (std::vector<ShownMessage>{{message, "Comparison not possible? But why?", Icon::kCritical}}))
      << what;
  EXPECT_EQ(p.engine.state().RunPending, 0) << what;
  EXPECT_TRUE(p.window.set_values().empty()) << what;
  for (std::size_t i = 0; i < kReports.size(); ++i) {
    EXPECT_EQ(p.window.GetText(kReports[i].box), typed[i]) << what << ": the box is left as typed";
  }
}

// The refusal of a Compare click: as above, and nothing written.
void ExpectRefusedAtTheClick(ChosenPair& p, const std::string& message, const std::string& what) {
  const std::vector<std::string> files = p.dir.Files();
  ExpectClickRefused(p, message, what);
  EXPECT_EQ(p.dir.Files(), files) << what << ": nothing is written";
}

TEST(ReportNamesTest, ClashingNamesAreRefusedAtTheCompareClick) {
  struct Case {
    TextBox box;
    std::string name;
    TextBox other_box;  // a second box to set, Text1 when unused
    std::string other_name;
    std::string message;
  };
  const std::string start = "The name of the ";
  const std::string not_a_file_name =
      "\", is not a file name: every report is written in the folder of the mechanism chosen "
      "last.";
  const std::string long_name = std::string(296, 'n') + ".txt";
  testing::TempDir probe;
  const std::string longest = std::to_string(pathconf(probe.folder().c_str(), _PC_NAME_MAX));
  const Case cases[] = {
      {TextBox::Text5, "Summary.txt", TextBox::Text1, "elemspec.txt",
       "common reactions report, \"Summary.txt\", would overwrite the summary file "
       "\"Summary.txt\"."},
      {TextBox::Text1, "tempo2.velt", TextBox::Text1, "tempo2.velt",
       "elements and species report, \"tempo2.velt\", would overwrite the working copy "
       "\"tempo2.velt\"."},
      {TextBox::Text3, "comcom.int", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"comcom.int\", would overwrite the work file \"comcom.int\"."},
      {TextBox::Text4, "alias.mech", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \"alias.mech\", would overwrite the "
       "first mechanism \"one.mech\"."},
      {TextBox::Text4, "two.mech", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \"two.mech\", would overwrite the "
       "second mechanism \"two.mech\"."},
      {TextBox::Text3, "elemspec.txt", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"elemspec.txt\", would overwrite the elements and species "
       "report."},
      {TextBox::Text6, "plusm.txt", TextBox::Text1, "elemspec.txt",
       "rate comparison report, \"plusm.txt\", would overwrite the third-body reactions report."},
      {TextBox::Text5, "", TextBox::Text6, "common.txt",
       "rate comparison report, \"common.txt\", would overwrite the common reactions report."},
      {TextBox::Text3, "sub", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"sub\", names a folder."},
      // A report is written in the working folder, under its name alone.
      {TextBox::Text2, "./one.mech", TextBox::Text1, "elemspec.txt",
       "third-body reactions report, \"./one.mech" + not_a_file_name},
      {TextBox::Text3, "out/", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"out/" + not_a_file_name},
      {TextBox::Text2, "../x.txt", TextBox::Text1, "elemspec.txt",
       "third-body reactions report, \"../x.txt" + not_a_file_name},
      {TextBox::Text6, "sub/x.txt", TextBox::Text1, "elemspec.txt",
       "rate comparison report, \"sub/x.txt" + not_a_file_name},
      {TextBox::Text4, ".", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \"." + not_a_file_name},
      {TextBox::Text4, "..", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \".." + not_a_file_name},
      {TextBox::Text5, long_name, TextBox::Text1, "elemspec.txt",
       "common reactions report, \"" + long_name + "\", is longer than the " + longest +
           " bytes this folder allows for a file name."},
      // Names that differ only in the letter case of A-Z are one file on a
      // folder that ignores case, and so are taken as one name everywhere.
      {TextBox::Text4, "X.txt", TextBox::Text3, "x.txt",
       "unique reactions after the tolerance test report, \"X.txt\", would overwrite the unique "
       "reactions report."},
      {TextBox::Text6, "Comreac.int", TextBox::Text1, "elemspec.txt",
       "rate comparison report, \"Comreac.int\", would overwrite the work file \"comreac.int\"."},
      {TextBox::Text2, "summary.txt", TextBox::Text1, "elemspec.txt",
       "third-body reactions report, \"summary.txt\", would overwrite the summary file "
       "\"Summary.txt\"."},
      {TextBox::Text1, "TEMPO2.VELT", TextBox::Text1, "TEMPO2.VELT",
       "elements and species report, \"TEMPO2.VELT\", would overwrite the working copy "
       "\"tempo2.velt\"."},
      {TextBox::Text3, "Species.INT", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"Species.INT\", would overwrite the work file \"species.int\"."},
  };
  for (const Case& c : cases) {
    ChosenPair p;
    p.window.Type(c.other_box, c.other_name);
    p.window.Type(c.box, c.name);
    ExpectRefusedAtTheClick(p, start + c.message, c.name);
  }
}

// A link, a pipe or a folder at a report's name or at the summary file's is
// refused before anything is written, and what stands there is left as it
// was: a link's target keeps its bytes, a dangling link creates nothing.
TEST(ReportNamesTest, WhatIsNoOrdinaryFileAtAnOutputNameIsRefused) {
  struct Case {
    const char* name;
    const char* at;  // the file name where it is put
    const char* what;
  };
  const Case cases[] = {
      {"link", "plusm.txt", "a link"},
      {"dangling link", "plusm.txt", "a link"},
      {"pipe", "plusm.txt", "a pipe"},
      {"link", "Summary.txt", "a link"},
      {"pipe", "Summary.txt", "a pipe"},
      {"folder", "Summary.txt", "a folder"},
      {"dangling link", "Summary.txt", "a link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + c.at);
    ChosenPair p;
    const testing::UsersFile users;
    const std::string path = p.dir.PathOf(c.at);
    ASSERT_TRUE(users.PutAt(path, c.name));
    const std::string message =
        std::string(c.at) == "Summary.txt"
            ? "The summary file \"Summary.txt\" in " + p.dir.folder() + " is " + c.what +
                  ", not an ordinary file."
            : "The name of the third-body reactions report, \"plusm.txt\", names " +
                  std::string(c.what) + ", not an ordinary file.";
    ExpectRefusedAtTheClick(p, message, c.name);
    EXPECT_TRUE(users.Untouched());
  }
}

// A file with other names (hard links) at a report's name or at the summary
// file's would change under each of its names: refused before anything is
// written, and the user's file under its other name keeps its bytes.
TEST(ReportNamesTest, AFileWithOtherNamesAtAnOutputNameIsRefused) {
  struct Case {
    const char* at;  // the file name where the other name is put
    std::string (*message)(const std::string& folder);
  };
  const Case cases[] = {
      {"plusm.txt",
       [](const std::string&) {
         return std::string(
             "The name of the third-body reactions report, \"plusm.txt\", names a file with "
             "other names (hard links), which would change with it. Remove that file or copy it "
             "to a file of its own, then click again.");
       }},
      // The last report: every name is looked at, not only the first ones.
      {"comreac.txt",
       [](const std::string&) {
         return std::string(
             "The name of the rate comparison report, \"comreac.txt\", names a file with other "
             "names (hard links), which would change with it. Remove that file or copy it to a "
             "file of its own, then click again.");
       }},
      {"Summary.txt",
       [](const std::string& folder) {
         return "The summary file \"Summary.txt\" in " + folder +
                " has other names (hard links), which would change with it. Remove it or copy "
                "it to a file of its own, then click again.";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ChosenPair p;
    const testing::UsersFile users;
    ASSERT_TRUE(users.PutAt(p.dir.PathOf(c.at), "hard link"));
    ExpectRefusedAtTheClick(p, c.message(p.dir.folder()), c.at);
    EXPECT_TRUE(users.Untouched());
  }
}

// An output name that is another name of a chosen mechanism is refused as
// what it would overwrite, the mechanism, and not merely as a file with other
// names; the mechanism keeps its bytes.
TEST(ReportNamesTest, AnOutputNameThatIsAnotherNameOfAMechanismIsRefusedAsTheMechanism) {
  struct Case {
    const char* at;
    const char* message;
  };
  const Case cases[] = {
      {"plusm.txt",
       "The name of the third-body reactions report, \"plusm.txt\", would overwrite the first "
       "mechanism \"one.mech\"."},
      {"Summary.txt",
       "The summary record of this run would be appended to the first mechanism \"one.mech\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ChosenPair p;
    const std::string mechanism = p.dir.Read("one.mech");
    ASSERT_EQ(link(p.dir.PathOf("one.mech").c_str(), p.dir.PathOf(c.at).c_str()), 0);
    ExpectRefusedAtTheClick(p, c.message, c.at);
    EXPECT_EQ(p.dir.Read("one.mech"), mechanism);
  }
}

// What cannot be written or read is found at the click, before any report is
// rewritten: the folder, the summary file (its last byte is read before the
// run's record is appended), an existing report. Shown without the privileges
// of root, for which permissions do not hold.
TEST(ReportNamesTest, WhatCannotBeWrittenIsRefusedAtTheClick) {
  struct Case {
    const char* name;
    const char* file;  // a file of the folder given `file_mode`; nullptr: none
    mode_t file_mode;
    mode_t folder_mode;  // set after both mechanisms were chosen
    std::string (*message)(const std::string& folder);
  };
  const Case cases[] = {
      {"read-only summary", "Summary.txt", 0444, 0777,
       [](const std::string& folder) {
         return "The summary file \"Summary.txt\" in " + folder + " cannot be written.";
       }},
      {"unreadable summary", "Summary.txt", 0222, 0777,
       [](const std::string& folder) {
         return "The summary file \"Summary.txt\" in " + folder + " cannot be read.";
       }},
      {"read-only report", "plusm.txt", 0444, 0777,
       [](const std::string&) {
         return std::string(
             "The name of the third-body reactions report, \"plusm.txt\", names a file that "
             "cannot be written.");
       }},
      {"read-only folder", nullptr, 0, 0555,
       [](const std::string& folder) {
         return "The reports of this run cannot be written in the folder " + folder + ".";
       }},
      // A folder that may be written but not read cannot be held against
      // another comparison.
      {"unreadable folder", nullptr, 0, 0333,
       [](const std::string& folder) {
         return "Veltrane cannot keep other comparisons out of the folder " + folder +
                ", because it may not read that folder. Allow reading it, or use another folder.";
       }},
  };
  const std::string kept = "kept\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChosenPair p;
    // Reports of an earlier run, which this one could rewrite.
    std::vector<std::string> existing = {"plusm.txt", "common.txt"};
    for (const std::string& name : existing) {
      ASSERT_EQ(chmod(p.dir.Write(name, kept).c_str(), 0666), 0);
    }
    if (c.file != nullptr) {
      ASSERT_EQ(chmod(p.dir.Write(c.file, kept).c_str(), c.file_mode), 0);
      if (std::string(c.file) == "Summary.txt") existing.push_back(c.file);
    }
    ASSERT_EQ(chmod(p.dir.folder().c_str(), c.folder_mode), 0);
    // Listed by root: the child may not read every folder.
    const std::vector<std::string> files = p.dir.Files();
    const std::string message = c.message(p.dir.folder());
    const std::optional<bool> refused = testing::RunUnprivileged([&] {
      ExpectClickRefused(p, message, c.name);
      return !::testing::Test::HasFailure();
    });
    ASSERT_EQ(chmod(p.dir.folder().c_str(), 0700), 0);
    if (!refused) GTEST_SKIP() << "root's privileges cannot be given up here";
    EXPECT_TRUE(*refused) << "see the child's failures above";
    EXPECT_EQ(p.dir.Files(), files) << "nothing is written";
    for (const std::string& name : existing) EXPECT_EQ(p.dir.Read(name), kept) << name;
  }
}

// A mechanism that bears the summary file's name in the working folder would
// get the run's record appended: no run starts and the file stays as it was.
TEST(ReportNamesTest, AMechanismNamedLikeTheSummaryFileStartsNoRun) {
  testing::TempDir dir;
  testing::LoadedEngine<> e;
  const std::string mechanism = Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0"});
  e.Choose(1, dir.Write("one.mech", mechanism));
  e.Choose(2, dir.Write("Summary.txt", mechanism));
  e.engine.RunCmd_Click();
  EXPECT_EQ(e.window.messages(),
            (std::vector<ShownMessage>{{"The summary record of this run would be appended to the "
                                        "second mechanism \"Summary.txt\".",
                                        "Comparison not possible? But why?", Icon::kCritical}}));
  EXPECT_EQ(e.engine.state().RunPending, 0);
  EXPECT_EQ(dir.Read("Summary.txt"), mechanism);
  EXPECT_EQ(dir.Files(),
            (std::vector<std::string>{"Summary.txt", "one.mech", "tempo.velt", "tempo2.velt"}));
}

TEST(ReportNamesTest, NamesThatHarmNothingPass) {
  ChosenPair p;
  std::array<std::string, 6> names = CurrentReportNames(p.window);
  EXPECT_EQ(names, (std::array<std::string, 6>{"elemspec.txt", "plusm.txt", "reactions.txt",
                                               "reactions2.txt", "common.txt", "comreac.txt"}));
  FolderLock folder = FolderLock::Take(p.dir.folder());
  EXPECT_EQ(ReportNameRefusal(p.engine.state(), folder, names), std::nullopt);
  // Names that merely resemble a work file, a folder or the summary file, a
  // name of the longest length the folder allows, and the first box empty:
  // its fallback name differs from the other reports'.
  const std::size_t longest =
      static_cast<std::size_t>(pathconf(p.dir.folder().c_str(), _PC_NAME_MAX));
  names = {"elements.txt",    "..plusm.txt", "comcom.int.txt",
           "Summary.txt.bak", "notes.int",   std::string(longest, ' ')};
  EXPECT_EQ(ReportNameRefusal(p.engine.state(), folder, names), std::nullopt);
  // Names alike but for the case of letters beyond A-Z, or but for more than
  // letter case, stay apart.
  names = {"\xc3\x89tat.txt", "\xc3\xa9tat.txt", "Tempo3.velt", "species.int2", "x.txt", "x.txt "};
  EXPECT_EQ(ReportNameRefusal(p.engine.state(), folder, names), std::nullopt);
  // And the run goes, writing each report under its own name.
  folder.Release();
  for (std::size_t i = 0; i < kReports.size(); ++i) p.window.Type(kReports[i].box, names[i]);
  p.engine.RunCmd_Click();
  ASSERT_EQ(p.window.messages().size(), 1u) << ::testing::PrintToString(p.window.messages());
  EXPECT_EQ(p.window.messages()[0].title, "Thanks !");
  for (const std::string& name : names) EXPECT_TRUE(p.dir.Exists(name)) << name;
}

}  // namespace
}  // namespace veltrane
