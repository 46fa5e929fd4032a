/*
 * Drives WriteVariantRows over reaction lists put in a WorkTable and split by
 * DecomposeReactionRows. It checks three things: the lines written, the next free variant row left
 * behind, and where the run stops near the end of the variant table. WriteLines runs one whole
 * pass for each list. An on_row hook records each work-table row with the next free variant row
 * before it. The RecordingWindow messages and the abort callback are merged into one ordered event
 * list. The output is committed only on kGoOn, so a stopped run leaves no file.
 */
#include "common/write_variant_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/decompose_reaction_rows.h"
#include "common/text_file.h"
#include "tests/support/recording_window.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::RecordingWindow;
using testing::TempDir;
using Lines = std::vector<std::string>;

// Everything one WriteLines pass leaves behind; file_written tells an empty committed file apart
// from no file at all.
struct Outcome {
  Capacity capacity = Capacity::kGoOn;
  Lines file;  // the saved lines (committed when kGoOn)
  std::int64_t next_variant_row = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> trace;  // (row, next free row)
  std::vector<std::string> events;                           // messages and aborts, in order
  bool file_written = false;
};

// A trace step: the work-table row and the next free variant row before it.
std::pair<std::int64_t, std::int64_t> At(std::size_t row, std::int64_t next_variant_row) {
  return {static_cast<std::int64_t>(row), next_variant_row};
}

Outcome WriteLines(const Lines& lines) {
  WorkTable table;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Work-table rows start at 1, so list index i goes to row i + 1, column 1.
    table.Set(static_cast<std::int64_t>(i) + 1, 1, lines[i]);
  }
  const auto count = static_cast<std::int64_t>(lines.size());
  // Runs on the same table before WriteVariantRows reads it.
  DecomposeReactionRows(table, count);
  const VariantTable variants;
  RecordingWindow window;
  TempDir dir;
  Outcome outcome;
  std::size_t seen = 0;
  // Copies only the messages posted since the last call, so a message shown before an abort lands
  // ahead of "ABORT" in events.
  auto note_messages = [&] {
    for (; seen < window.messages().size(); ++seen) {
      outcome.events.push_back("MESSAGE " + window.messages()[seen].title);
    }
  };
  VariantRowsOptions options;
  options.on_row = [&](std::int64_t row, std::int64_t next) {
    outcome.trace.emplace_back(row, next);
  };
  {
    CreatedFiles created;
    TextWriter out(created, FileAt::ByPath(dir.PathOf("variants.int")), TextWriter::Mode::kOutput);
    // The last argument receives the next free variant row, which the tests read back from
    // outcome.next_variant_row.
    outcome.capacity = WriteVariantRows(
        table, count, variants, out, window,
        [&] {
          note_messages();
          outcome.events.push_back("ABORT");
        },
        options, outcome.next_variant_row);
    // On kStop the writer leaves scope uncommitted, and nothing reaches the disk, so file_written
    // stays false.
    if (outcome.capacity == Capacity::kGoOn) out.Commit();
  }
  // Picks up messages posted after the abort callback, or when no abort happened.
  note_messages();
  outcome.file_written = dir.Exists("variants.int");
  if (outcome.file_written) outcome.file = SplitLines(dir.Read("variants.int"));
  return outcome;
}

TEST(WriteVariantRowsTest, NextVariantRowRunsOnAcrossReactions) {
  // 2 reactions of case 3:3 and 10 of case 2:2, none with auxiliary lines, take
  // variant rows 1..100; the reaction of interest starts at row 101.
  Lines lines;
  // Each 3:3 reaction takes 35 rows and each 2:2 reaction takes 3, so 2 × 35 + 10 × 3 = 100.
  for (int i = 0; i < 2; ++i) lines.push_back("P+Q+R<=>S+T+U 1 0 0");
  for (int i = 0; i < 10; ++i) lines.push_back("P+Q<=>S+T 1 0 0");
  const std::size_t first_row = lines.size() + 1;
  lines.push_back("A+B+C<=>D+E+F 1.0E+12 0.5 1000.0");
  lines.push_back("DUP");
  lines.push_back("LOW / 2.0E+15 0.0 0.0 /");
  lines.push_back("G<=>H 1 0 0");
  const Outcome got = WriteLines(lines);

  // Rows 101..205: 35 writings, each followed by the two auxiliary lines.
  ASSERT_EQ(got.capacity, Capacity::kGoOn);
  ASSERT_EQ(got.file.size(), 205u);
  // File index 100 is variant row 101, the first writing of the reaction of interest.
  EXPECT_EQ(Lines(got.file.begin() + 100, got.file.begin() + 103),
            (Lines{"A+B+C<=>E+D+F 1.0E+12 0.5 1000.0", "DUP", "LOW / 2.0E+15 0.0 0.0 /"}));
  EXPECT_EQ(Lines(got.file.begin() + 202, got.file.end()),
            (Lines{"C+B+A<=>E+F+D 1.0E+12 0.5 1000.0", "DUP", "LOW / 2.0E+15 0.0 0.0 /"}));
  // The trace has one entry per work-table line, so index first_row - 1 is that line's own row.
  // G<=>H, three lines later, starts at 101 + 105 = 206.
  EXPECT_EQ(got.trace[first_row - 1], At(first_row, 101));
  EXPECT_EQ(got.trace[first_row + 2], At(first_row + 3, 206));
  EXPECT_EQ(got.next_variant_row, 206);
}

TEST(WriteVariantRowsTest, AuxiliaryWindows) {
  struct Case {
    const char* name;
    Lines lines;
    Lines file;
    std::int64_t next_variant_row;
  };
  // Empty rows count toward next_variant_row but add no line to the file. For example, A+B<=>C
  // with only DUP after it reserves 4 rows for its single writing: the writing, DUP and two empty
  // rows, so 1 + 4 = 5. A+B+C<=>D has five other writings of 4 rows each, so 1 + 20 = 21.
  const Case cases[] = {
      {"last line of the list", {"A+B<=>C 1"}, {"B+A<=>C 1"}, 2},
      {"irreversible", {"A+B|=>C 1"}, {"B+A|=>C 1"}, 2},
      {"empty line closes the window", {"A+B<=>C 1", "", "DUP"}, {"B+A<=>C 1"}, 2},
      {"fourth auxiliary line is not carried",
       {"A+B<=>C 1", "X1", "X2", "X3", "X4"},
       {"B+A<=>C 1", "X1", "X2", "X3"},
       5},
      {"only auxiliary line is the last line: two empty rows per writing",
       {"A+B<=>C 1", "DUP"},
       {"B+A<=>C 1", "DUP"},
       5},
      {"an empty line inside the window takes its row",
       {"A+B+C<=>D 1", "X", "", "Y"},
       {"A+C+B<=>D 1", "X", "Y", "B+A+C<=>D 1", "X", "Y", "B+C+A<=>D 1", "X", "Y", "C+A+B<=>D 1",
        "X", "Y", "C+B+A<=>D 1", "X", "Y"},
       21},
      {"leading blanks kept", {"A+B<=>C 1", "   DUP"}, {"B+A<=>C 1", "   DUP"}, 5},
      {"one species each side writes nothing, not even its auxiliary lines",
       {"A<=>C 1", "DUP", "D+E<=>F 2"},
       {"E+D<=>F 2"},
       2},
      {"four products: no writing, the next reaction unaffected",
       {"A<=>B+C+D+E 1", "DUP", "D+E<=>F 2", "DUP"},
       {"E+D<=>F 2", "DUP"},
       5},
  };
  for (const Case& c : cases) {
    const Outcome got = WriteLines(c.lines);
    EXPECT_EQ(got.capacity, Capacity::kGoOn) << c.name;
    EXPECT_EQ(got.file, c.file) << c.name;
    EXPECT_EQ(got.next_variant_row, c.next_variant_row) << c.name;
    // on_row fires for every work-table line, auxiliary and empty lines included, even where
    // nothing is written.
    EXPECT_EQ(got.trace.size(), c.lines.size()) << c.name;
  }
}

// Reactions that take exactly `rows` variant rows from row 1: case 3:3 without
// auxiliary lines takes 35 rows, case 2:1 one.
Lines FillTo(std::int64_t rows) {
  Lines lines;
  // Full 3:3 reactions come first, then one 2:1 reaction per leftover row. For 149959 = 4284 × 35
  // + 19, that is 4284 large reactions and 19 small ones.
  for (std::int64_t r = 0; r + 35 <= rows; r += 35) lines.push_back("P+Q+R<=>S+T+U 1 0 0");
  for (std::int64_t r = rows / 35 * 35; r < rows; ++r) lines.push_back("P+Q<=>S 1 0 0");
  return lines;
}

TEST(WriteVariantRowsTest, CapacityBoundary) {
  // A stop shows the window message first and then calls the abort callback, in that order.
  const std::vector<std::string> kStopped = {"MESSAGE that's not a good news", "ABORT"};
  {
    SCOPED_TRACE("a row starting at 149960 passes, the next at 149961 stops");
    Lines lines = FillTo(149959);
    lines.push_back("X<=>Y+Z 1");  // starts at 149960, takes one row
    lines.push_back("X<=>Y 1");    // starts at 149961
    const Outcome got = WriteLines(lines);
    EXPECT_EQ(got.capacity, Capacity::kStop);
    EXPECT_EQ(got.events, kStopped);
    ASSERT_FALSE(got.trace.empty());
    // Rows start at 1, so row lines.size() - 1 is X<=>Y+Z, which began at 149960. X<=>Y, at
    // 149961, is refused before on_row records it.
    EXPECT_EQ(got.trace.back(), At(lines.size() - 1, 149960));
    EXPECT_EQ(got.next_variant_row, 149961);
    EXPECT_FALSE(got.file_written);
  }
  {
    SCOPED_TRACE("the check stops on an auxiliary row");
    Lines lines = FillTo(149958);
    lines.push_back("X<=>Y+Z 1");  // starts at 149959, takes two rows with its window
    lines.push_back("DUP");        // starts at 149961
    lines.push_back("X<=>Y 1");
    const Outcome got = WriteLines(lines);
    EXPECT_EQ(got.capacity, Capacity::kStop);
    EXPECT_EQ(got.events, kStopped);
    // Here the refused line is DUP, reached with next free row 149961, so the last trace entry is
    // the reaction above it.
    EXPECT_EQ(got.trace.back(), At(lines.size() - 2, 149959));
  }
  {
    SCOPED_TRACE("a reaction that would pass the last row stops before writing");
    Lines lines = FillTo(149959);
    lines.push_back("A+B+C<=>D+E+F 1");  // passes the check at 149960, needs 35 * 4 rows
    lines.push_back("X1");
    lines.push_back("X2");
    lines.push_back("X3");
    const Outcome got = WriteLines(lines);
    EXPECT_EQ(got.capacity, Capacity::kStop);
    EXPECT_EQ(got.events, kStopped);
    EXPECT_EQ(got.trace.back(), At(lines.size() - 3, 149960));
    // None of the 35 × 4 = 140 rows (149960..150099) is taken, as they would run past 149999, so
    // the next row stays at 149960.
    EXPECT_EQ(got.next_variant_row, 149960);
  }
  {
    SCOPED_TRACE("a reaction that ends inside the table is written");
    Lines lines = FillTo(149959);
    lines.push_back("A+B+C<=>D+E+F 1");  // rows 149960..149994
    const Outcome got = WriteLines(lines);
    EXPECT_EQ(got.capacity, Capacity::kGoOn);
    EXPECT_TRUE(got.events.empty());
    EXPECT_EQ(got.next_variant_row, 149995);
    // No empty rows occur here, so the file holds one line for each taken row: 149995 - 1.
    EXPECT_EQ(got.file.size(), 149994u);
    EXPECT_EQ(got.file.back(), "C+B+A<=>E+F+D 1");
  }
}

}  // namespace
}  // namespace veltrane
