/*
 * Turns what the batch plan found into clash texts and failures. A clash holds indexes into the
 * plan's folders, so DescribeClash needs the same plan, unchanged in order; the other two work
 * from a single folder.
 */
#include "batch/batch_messages.h"

#include <filesystem>
#include <vector>

#include "output/existing_destination.h"
#include "wording/batch_texts.h"

namespace kj {

namespace fs = std::filesystem;

std::u16string DescribeClash(const BatchPlan& plan, const BatchClash& clash,
                             const ShowPath& show_path) {
    std::vector<fs::path> folders;
    for (const std::size_t i : clash.folders) folders.push_back(plan.folders[i].name);
    const std::u16string destination = show_path(clash.destination);
    switch (clash.kind) {
        case BatchClashKind::SameDestination:
            return SameDestinationText(folders, destination);
        case BatchClashKind::DestinationIsFolder:
            // Order matters here: the planner puts the converted folder first and the folder its
            // destination falls on second, such as "a" and then "a.dat".
            return DestinationIsFolderText(folders[0], destination, folders[1]);
        case BatchClashKind::DestinationIsSource:
            return DestinationIsSourceText(folders, destination);
    }
    return {};
}

MaybeFailure RefusedFolder(const BatchFolder& folder) {
    // Names the source, as the folder itself cannot be read; the next case names the destination.
    if (folder.reserved_name) return Failure{FailureKind::ReservedName, folder.source};
    if (folder.unfit_for_windows) {
        return Failure{FailureKind::NameUnfitForWindows, folder.destination};
    }
    return std::nullopt;
}

Failure OtherFileFailure(const BatchFolder& folder, const OtherFile& other) {
    const ExaminedDestination found =
        other.unreadable ? ExaminedDestination(ExistingDestination::Unreadable, other.unreadable)
                         : ExaminedDestination(ExistingDestination::OtherFile);
    // The dereference relies on a refusal existing for both states built above.
    return *DestinationRefusal(found, folder.destination);
}

}  // namespace kj
