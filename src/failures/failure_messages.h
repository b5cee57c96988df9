#pragma once

#include <string>

#include "failures/failure.h"

namespace kj {

// The one Japanese wording of every conversion failure, shared by the window
// and the command line; names the file, record or value at fault.
std::u16string DescribeFailure(const Failure& failure);

}  // namespace kj
