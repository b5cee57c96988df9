#include "batch/batch_plan.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "conversion/run_conversion.h"
#include "output/existing_destination.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/name_order.h"
#include "platform/native_path.h"
#include "platform/windows_names.h"
#include "source/source_file.h"
#include "text/case_folding.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

bool HasAny(const SourceFiles& files) {
    return files.title || files.layers || files.x5 || files.x100;
}

// A folder holds sources when one of the four files is there, or when what
// it holds cannot be told: it is then converted, and so fails saying why.
bool Holds(const Result<SourceFiles>& files) {
    return !files.ok() || HasAny(files.value());
}

// Whether Windows takes the name for a file, as it takes every name of the
// files a batch writes there.
bool FitForWindows(const fs::path& name) {
    const std::u16string text = PathText(name);
    return !WindowsReservesName(text) && !WindowsForbidsCharacters(text);
}

fs::path DestinationOf(const fs::path& destination_folder, const fs::path& name) {
    fs::path destination = destination_folder / name;
    destination += u".dat";
    return destination;
}

// A folder of a name Windows reserves (CON, "a.") cannot be read by that
// name: it is a failure of its own, never a skipped folder.
BatchFolder SiteFolder(fs::path name, fs::path source) {
    BatchFolder folder{std::move(name), std::move(source), {}};
    folder.reserved_name = IsReservedName(folder.name);
    return folder;
}

// In the order the window lists them, so that a batch reads as the window
// shows; then each one's sources, found as the conversion finds them.
void OrderAndFindSources(std::vector<BatchFolder>& folders) {
    std::stable_sort(
        folders.begin(), folders.end(),
        [](const BatchFolder& a, const BatchFolder& b) { return NameBefore(a.name, b.name); });
    for (BatchFolder& folder : folders) {
        if (folder.reserved_name) continue;
        Result<SourceFiles> files = FindSourceFiles(folder.source);
        folder.has_sources = Holds(files);
        if (files.ok()) folder.found = std::move(files.value());
        if (folder.has_sources && !FitForWindows(DestinationOf({}, folder.name))) {
            folder.unfit_for_windows = true;
            folder.has_sources = false;
        }
    }
}

// A name's letters regardless of case, the same on every system: Unicode's
// simple case folding ("ÜNÏ" and "ünï", "ＳＩＴＥ" and "ｓｉｔｅ" are one), over
// the system's own form, so that on Windows names the file system takes for
// one are one here too.
std::u16string FoldedName(const fs::path& name) {
    std::u16string folded = CaseFoldedName(name);
    for (char16_t& c : folded) c = FoldCase(c);
    return folded;
}

// Destinations that differ in letter case alone are one file where case is
// ignored: refused everywhere, so that a batch that runs on one system runs
// on the others, and its files can be copied to Windows.
void FindSameDestinations(const BatchPlan& plan, std::vector<BatchClash>& clashes) {
    std::map<std::u16string, std::vector<std::size_t>> by_name;
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        if (!plan.folders[i].has_sources) continue;
        by_name[FoldedName(plan.folders[i].destination.filename())].push_back(i);
    }
    for (auto& [name, folders] : by_name) {
        if (folders.size() < 2) continue;
        clashes.push_back({BatchClashKind::SameDestination,
                           plan.folders[folders.front()].destination, std::move(folders)});
    }
}

// With the destination folder a converted folder's own parent, "a" would be
// written over the folder "a.dat" that the same batch reads.
void FindDestinationsOnFolders(const BatchPlan& plan, const fs::path& destination_folder,
                               std::vector<BatchClash>& clashes) {
    std::map<fs::path, bool> is_destination;  // by parent
    std::map<std::u16string, std::size_t> converted;
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        if (!plan.folders[i].has_sources) continue;
        const fs::path parent = plan.folders[i].source.parent_path();
        auto [place, added] = is_destination.try_emplace(parent, false);
        if (added) {
            std::error_code error;
            place->second = fs::equivalent(parent, destination_folder, error);
        }
        if (place->second) converted[FoldedName(plan.folders[i].name)] = i;
    }
    if (converted.empty()) return;
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        if (!plan.folders[i].has_sources) continue;
        const auto found = converted.find(FoldedName(plan.folders[i].destination.filename()));
        if (found == converted.end()) continue;
        clashes.push_back(
            {BatchClashKind::DestinationIsFolder, plan.folders[i].destination, {i, found->second}});
    }
}

// An existing destination may be a source file under another name: a
// symbolic link to it, or a hard link, which only the file's identity tells.
// The sources are examined only when some destination has more than one name
// or is a link, which a batch run again over its own files never has.
void FindDestinationsOnSources(const BatchPlan& plan, std::vector<BatchClash>& clashes) {
    std::vector<std::pair<std::size_t, FileIdentity>> suspects;
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        if (!plan.folders[i].has_sources) continue;
        const fs::path& destination = plan.folders[i].destination;
        const std::optional<FileIdentity> identity = IdentifyFile(destination);
        if (!identity) continue;
        std::error_code error;
        if (identity->names > 1 || fs::is_symlink(fs::symlink_status(destination, error))) {
            suspects.emplace_back(i, *identity);
        }
    }
    if (suspects.empty()) return;

    std::vector<std::pair<FileIdentity, std::size_t>> sources;
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        const SourceFiles& files = plan.folders[i].found;
        for (const std::optional<fs::path>* file :
             {&files.title, &files.layers, &files.x5, &files.x100}) {
            if (!*file) continue;
            if (const std::optional<FileIdentity> identity = IdentifyFile(**file)) {
                sources.emplace_back(*identity, i);
            }
        }
    }
    for (const auto& [index, identity] : suspects) {
        for (const auto& [source, folder] : sources) {
            if (!identity.SameFile(source)) continue;
            clashes.push_back(
                {BatchClashKind::DestinationIsSource, plan.folders[index].destination, {folder}});
            break;
        }
    }
}

// Files a batch would replace though they are no judgement files: another
// program's file that happens to bear a destination's name, or a file that
// cannot be read to tell.
void FindOtherFiles(BatchPlan& plan) {
    for (std::size_t i = 0; i < plan.folders.size(); ++i) {
        if (!plan.folders[i].has_sources) continue;
        const ExaminedDestination found = ExamineDestination(plan.folders[i].destination);
        if (found == ExistingDestination::OtherFile || found == ExistingDestination::Unreadable) {
            plan.other_files.push_back({i, found.error});
        }
    }
}

}  // namespace

Result<std::vector<BatchFolder>> FindSiteFolders(const fs::path& parent) {
    if (MaybeFailure failure = CheckSourceFolder(parent)) return *failure;
    std::vector<fs::path> names;
    if (const std::error_code error = ListSubfolders(parent, names)) {
        Failure failure{FailureKind::SourceUnreadable, parent};
        failure.error = error;
        return failure;
    }
    std::vector<BatchFolder> folders;
    folders.reserve(names.size());
    for (fs::path& name : names) {
        fs::path source = parent / name;
        folders.push_back(SiteFolder(std::move(name), std::move(source)));
    }
    OrderAndFindSources(folders);
    return folders;
}

std::vector<BatchFolder> SiteFoldersOf(const std::vector<fs::path>& paths) {
    std::vector<BatchFolder> folders;
    std::set<fs::path> seen;
    for (const fs::path& path : paths) {
        const fs::path source = path.has_filename() ? path : path.parent_path();
        if (!seen.insert(source.lexically_normal()).second) continue;
        folders.push_back(SiteFolder(source.filename(), source));
    }
    OrderAndFindSources(folders);
    return folders;
}

BatchPlan PlanDestinations(std::vector<BatchFolder> folders, const fs::path& destination_folder) {
    BatchPlan plan{std::move(folders), {}};
    for (BatchFolder& folder : plan.folders) {
        folder.destination = DestinationOf(destination_folder, folder.name);
    }
    FindSameDestinations(plan, plan.clashes);
    FindDestinationsOnFolders(plan, destination_folder, plan.clashes);
    FindDestinationsOnSources(plan, plan.clashes);
    FindOtherFiles(plan);
    return plan;
}

Result<BatchPlan> PlanBatch(const fs::path& parent, const fs::path& destination_folder) {
    Result<std::vector<BatchFolder>> folders = FindSiteFolders(parent);
    if (!folders.ok()) return folders.failure();
    return PlanDestinations(std::move(folders.value()), destination_folder);
}

bool HoldsSources(const fs::path& folder) {
    return Holds(FindSourceFiles(folder));
}

std::vector<std::size_t> FoldersToConvert(const std::vector<BatchFolder>& folders) {
    std::vector<std::size_t> work;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folders[i].has_sources) work.push_back(i);
    }
    return work;
}

}  // namespace kj
