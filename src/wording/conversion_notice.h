#pragma once

// What a successful conversion tells its user besides the success itself:
// depths that look wrong, values that lost integer digits, records cut to
// the file's 50, a title cut to its field, source files that were not
// found. One notice, in one order, worded once for both windows and the
// command line; and what a strict conversion says when it refuses to write.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/run_conversion.h"

namespace kj {

// Every line of the notice, wrong values first: the depth warnings and the
// values that lost integer digits, then the records cut, the title cut, the
// files missing; empty when there is nothing to tell. `source_folder` names the source folder as
// the user sees it.
std::vector<std::u16string> NoticeLines(const ConversionSummary& summary,
                                        const std::u16string& source_folder);

// The notice in few words on one line, in the same order, for a line that
// says more than this one conversion (a batch's line for a folder); empty
// when there is nothing to tell.
std::u16string ShortNotice(const ConversionSummary& summary);

// The lines of the wrong values alone (the depth warnings, the values that
// lost integer digits): what a strict conversion refuses to write.
std::vector<std::u16string> WrongValueLines(const ConversionSummary& summary);

// The wrong values in few words.
std::u16string ShortWrongValues(const ConversionSummary& summary);

// What a strict conversion says after them: the destination not written.
std::u16string StrictRefusalText(const std::filesystem::path& destination);

// The warning a window shows when the notice is not empty: the file written,
// as the destination box shows it, then the notice's lines; past the
// twelfth, how many more there are.
std::u16string NoticeBoxText(std::u16string_view written_file,
                             const std::vector<std::u16string>& lines);

}  // namespace kj
