#pragma once

// What the depth checks found, as the user reads it: each warning names the
// file, the record and the depths as written; of each kind the first five,
// then how many more; then what to do.

#include <string>
#include <vector>

#include "checks/depth_warnings.h"

namespace kj {

// The warnings about the source files' depths, a line each; empty when
// there are none.
std::vector<std::u16string> DepthWarningLines(const DepthWarnings& warnings);

// The same in few words, for a line that says more (a batch's line for a
// folder); empty when there are none.
std::u16string ShortDepthWarnings(const DepthWarnings& warnings);

// The warnings about a judgement file's LAYER and POINT depths, as show
// tells them: a record is named by its section and its number there.
std::vector<std::u16string> JudgementDepthWarningLines(const DepthWarnings& warnings);

// One of them alone, as a page puts it beside its row.
std::u16string JudgementDepthWarningText(const DepthWarning& warning);

}  // namespace kj
