#pragma once

// What is wrong with a file read as a judgement file, as show tells it.

#include <string>

#include "output/judgement_file_reader.h"

namespace kj {

// One Japanese sentence saying what is wrong, with the record and byte offset.
std::u16string DescribeJudgementFileError(const JudgementFileError& error);

}  // namespace kj
