#pragma once

// A judgement file as CSV for a spreadsheet.

#include <string>
#include <string_view>

#include "output/judgement_file_reader.h"

namespace kj::cli {

// The title, the layers and the points as CSV that a spreadsheet on a
// Japanese Windows opens with the right characters: UTF-8 after a byte-order
// mark, CRLF line ends, RFC 4180 quoting. A fixed-point field is written
// without the zeros that fill its integer places, so that every program reads
// it as the number it is; blank fields stay empty. A text cell a spreadsheet
// would run as a formula starts with an apostrophe.
std::string JudgementCsv(const JudgementFileContents& contents);

// Whether a file that begins with `start` is a CSV of this program's own:
// the byte-order mark, then the TITLE row.
bool IsJudgementCsv(std::string_view start);

}  // namespace kj::cli
