#pragma once

// What a successful conversion tells its user besides the success itself:
// source files that were not found, records cut to the file's 50, values
// that lost integer digits. One wording for both windows and the command
// line.

#include <string>
#include <vector>

#include "conversion/run_conversion.h"

namespace kj {

// Every line of the notice, most important first (missing files, then the
// cut, then the lost digits); empty when there is nothing to tell.
// `source_folder` names the source folder as the user sees it.
std::vector<std::u16string> NoticeLines(const ConversionSummary& summary,
                                        const std::u16string& source_folder);

// The notice as a window's status line shows it under the success text: at
// most two short lines, joined by "\n"; empty when there is nothing to tell.
std::u16string WindowNotice(const ConversionSummary& summary, const std::u16string& source_folder);

}  // namespace kj
