/*
 * Checks WriteNotInList. It writes a heading line, then a star line whose length is the count it
 * is given, then each row turned back into the mechanism's notation, all ended by CRLF. It returns
 * how many reactions and duplicate marks the rows hold. The written path must end up in the
 * created-file list.
 */
#include "rates/not_in_list.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::TempDir;

TEST(NotInListTest, RowsRestoredAndCountedHeadingsNever) {
  TempDir dir;
  CreatedFiles created;
  const std::string path = dir.PathOf("r1anr2.int");
  // The count 5 sets the five stars under the heading. Of the seven rows, two are reactions and
  // two are duplicate marks.
  const NotInListCounts counts =
      WriteNotInList(created, FileAt::ByPath(path), "In a=>b.mech & not in c.mech", 5,
                     {
                         "H+O2+(M)|=>HO2+(M) 4.65E+12 0.44 0.0",
                         "DUP",
                         "",
                         " DUP",
                         "C3H6;1/ 2.0/",
                         "DUPLICATE",
                         "A<=>B 1 0 0",
                     });
  EXPECT_EQ(dir.Read("r1anr2.int"), Crlf({
                                        "In a=>b.mech & not in c.mech",
                                        "*****",
                                        "H+O2(+M)=>HO2(+M) 4.65E+12 0.44 0.0",
                                        "DUP",
                                        "",
                                        " DUP",
                                        "C3H6,1/ 2.0/",
                                        "DUPLICATE",
                                        "A<=>B 1 0 0",
                                    }));
  // The file name holding "=>" in the heading adds no reaction; a "DUP" after
  // a blank is no duplicate mark.
  EXPECT_EQ(counts.reactions, 2);
  EXPECT_EQ(counts.duplicates, 2);
  EXPECT_TRUE(created.Holds(path));
}

}  // namespace
}  // namespace veltrane
