#pragma once

// What a batch from the window passes before anything is written.

#include <filesystem>
#include <memory>
#include <vector>

#include "batch/batch_plan.h"
#include "execute/message_boxes.h"
#include "form/batch_dialog.h"

namespace kj::form {

// Checks the plan (PlanDestinations) of the folders into
// `destination_folder` as convert-all does: destinations that clash are told
// in one box and nothing runs; files of other programs at the destinations
// are asked about once for all, No the default (kept, their folders
// skipped), Yes replacing them. The dialog's model when the batch may run;
// nothing otherwise.
std::unique_ptr<BatchDialogModel> PrepareBatch(BatchPlan plan,
                                               const std::filesystem::path& destination_folder,
                                               MessageBoxes& boxes, const ShowPath& show_path,
                                               unsigned jobs = 0);

}  // namespace kj::form
