#pragma once

// A judgement file as one page to look at and to print: the title, the depth
// profile and the LAYER and POINT tables, in a single self-contained HTML file
// (UTF-8, no script, nothing fetched from elsewhere).

#include <string>
#include <string_view>

#include "checks/depth_warnings.h"
#include "output/judgement_file_reader.h"

namespace kj::report {

// `file_name` names the judgement file under the title, for the reader of a
// printed page.
std::string JudgementReport(const JudgementFileContents& contents, const std::u16string& file_name);

// The same, with the depth checks' warnings the caller already has of
// `contents`, so that they are not looked for again.
std::string JudgementReport(const JudgementFileContents& contents, const std::u16string& file_name,
                            const DepthWarnings& warnings);

// Whether a file that begins with `start` is a page of this program's own:
// its head carries the program's generator mark.
bool IsJudgementReport(std::string_view start);

}  // namespace kj::report
