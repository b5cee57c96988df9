#pragma once

// What a batch says of its plan, in the shared wording: why two folders may
// not be written as planned, and why a folder fails before it is read.

#include <string>

#include "batch/batch_plan.h"
#include "wording/failure_messages.h"

namespace kj {

// One clash of the plan, the folders named as their parents hold them and
// the destination worded by `show_path`.
std::u16string DescribeClash(const BatchPlan& plan, const BatchClash& clash,
                             const ShowPath& show_path);

// The failure of a folder that is refused before anything is read: a name
// the system reserves, or a destination's name Windows cannot hold. Nothing
// for any other folder.
MaybeFailure RefusedFolder(const BatchFolder& folder);

// Why a planned destination, another program's file or one that could not be
// read to tell, is not replaced.
Failure OtherFileFailure(const BatchFolder& folder, const OtherFile& other);

}  // namespace kj
