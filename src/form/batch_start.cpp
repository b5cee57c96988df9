/*
 * Settles the questions that must be answered before a batch runs, and builds its model. Clashes
 * come first and end the matter with a null pointer, so the user is not asked about replacing
 * files in a batch that cannot run.
 */
#include "form/batch_start.h"

#include <algorithm>
#include <string>
#include <utility>

#include "batch/batch_messages.h"
#include "wording/application_title.h"
#include "wording/batch_window_texts.h"

namespace kj::form {

std::unique_ptr<BatchDialogModel> PrepareBatch(BatchPlan plan,
                                               const std::filesystem::path& destination_folder,
                                               MessageBoxes& boxes, const ShowPath& show_path,
                                               unsigned jobs) {
    if (!plan.clashes.empty()) {
        std::vector<std::u16string> clashes;
        for (const BatchClash& clash : plan.clashes) {
            clashes.push_back(DescribeClash(plan, clash, show_path));
        }
        boxes.Show(ClashesRefusalText(clashes), kStyleExclamation, kApplicationTitle);
        return nullptr;
    }
    // One that cannot be read to tell is not asked about: it is kept.
    const auto others = static_cast<std::size_t>(
        std::count_if(plan.other_files.begin(), plan.other_files.end(),
                      [](const OtherFile& file) { return !file.unreadable; }));
    // Stands when no question is asked, and for every answer other than Yes.
    OtherFiles other_files = OtherFiles::Keep;
    // With no readable other file the box is skipped. The style is 48 + 4 + 256 = 308, so Enter
    // answers No.
    if (others > 0 && boxes.Show(OtherFilesQuestion(others),
                                 kStyleExclamation + kStyleYesNo + kStyleDefaultSecond,
                                 kApplicationTitle) == kAnswerYes) {
        other_files = OtherFiles::Replace;
    }
    // The plan is moved only here, after the checks above have read it.
    return std::make_unique<BatchDialogModel>(std::move(plan), other_files, show_path,
                                              show_path(destination_folder), jobs);
}

}  // namespace kj::form
