#pragma once

#include "engine/run_context.h"

namespace veltrane {

// WriteReportFiles: turns the run's final work files into the six reports
// named on the settings tab, in the working folder, each replacing a file of
// its name. An empty name box first receives its report's fallback name.
// Every source is read before any report is written, so a missing work file
// leaves the reports of an earlier run untouched. Reactions appear in the
// mechanism's own notation; reaction lines of the unique-reaction and common
// lists have their blanks turned into TABs so a spreadsheet opens them as
// columns. Touches neither work table. Throws RunFailure when a source cannot
// be read or a report cannot be written.
StageResult WriteReportFiles(RunContext& context);

}  // namespace veltrane
