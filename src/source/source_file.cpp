#include "source/source_file.h"

#include <system_error>
#include <utility>

#include "platform/file_system.h"
#include "platform/native_path.h"
#include "source/source_tables.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

Failure Unreadable(const fs::path& path, std::error_code error) {
    Failure failure{FailureKind::SourceUnreadable, path};
    failure.error = error;
    return failure;
}

Failure FolderUnreadable(const fs::path& folder, std::error_code error) {
    Failure failure{FailureKind::SourceFolderUnreadable, folder};
    failure.error = error;
    return failure;
}

// What a source name holds: an ordinary file (present), nothing (absent),
// or something else, which is named in the failure should no file of the
// name be found.
struct Presence {
    bool present = false;
    fs::file_type other = fs::file_type::none;
};

// Whether the path names a source file. A name that is not there is absent;
// a folder, a pipe, a device or a link to nothing is something there all the
// same, and a name the system cannot examine is a failure, since the file
// may well be there. Hidden files count as absent.
Result<Presence> IsPresent(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Only the folder's own permission keeps a name inside from being looked
    // at: it is the folder that cannot be read.
    if (error == std::errc::permission_denied) return FolderUnreadable(file.parent_path(), error);
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        return Unreadable(file, error);
    }
    if (status.type() == fs::file_type::not_found) {
        std::error_code no_link;
        const bool link = fs::is_symlink(fs::symlink_status(file, no_link));
        return Presence{false, link ? fs::file_type::symlink : fs::file_type::none};
    }
    if (IsHiddenFile(file)) return Presence{};
    if (fs::is_regular_file(status)) return Presence{true};
    return Presence{false, status.type()};
}

Failure NotAFile(const fs::path& file, fs::file_type found) {
    Failure failure{FailureKind::SourceNotFile, file};
    failure.found = found;
    return failure;
}

// The source names are ASCII: letters from A to Z are all the case there is.
bool EqualIgnoringCase(std::u16string_view a, std::string_view b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

// Source folders come from Windows, where X5.TXT and x5.txt name the same
// file; on a case-sensitive system the smallest matching name is taken so the
// choice does not depend on the order of the folder listing.
Result<std::optional<fs::path>> FindSourceFile(const fs::path& folder, std::string_view name) {
    fs::path exact = folder / PathFromUtf8(name);
    const Result<Presence> exact_present = IsPresent(exact);
    if (!exact_present.ok()) return exact_present.failure();
    if (exact_present.value().present) return std::optional(WithStoredName(exact));
    std::optional<Failure> not_a_file;
    if (exact_present.value().other != fs::file_type::none) {
        not_a_file = NotAFile(exact, exact_present.value().other);
    }

    // Without a whole listing, a name in other letters cannot be ruled out.
    std::optional<fs::path> best;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& candidate = it->path();
        const fs::path candidate_name = candidate.filename();
        if (!EqualIgnoringCase(PathText(candidate_name), name)) continue;
        const Result<Presence> present = IsPresent(candidate);
        if (!present.ok()) return present.failure();
        if (!present.value().present) {
            if (!not_a_file && present.value().other != fs::file_type::none) {
                not_a_file = NotAFile(candidate, present.value().other);
            }
            continue;
        }
        if (!best || candidate_name.native() < best->filename().native()) best = candidate;
    }
    // A folder that is not there holds nothing; the run has made sure of the
    // folder before.
    if (error && error != std::errc::no_such_file_or_directory) {
        return FolderUnreadable(folder, error);
    }
    // Something that is no file, where no file of the name is found, is not
    // passed over as a missing file: the user put something there.
    if (!best && not_a_file) return *not_a_file;
    return best;
}

Result<SourceFiles> FindSourceFiles(const fs::path& folder) {
    SourceFiles files;
    for (auto [file, name] :
         {std::pair{&files.title, kTitleFile}, std::pair{&files.layers, kLayerFile},
          std::pair{&files.x5, kX5File}, std::pair{&files.x100, kX100File}}) {
        Result<std::optional<fs::path>> found = FindSourceFile(folder, name);
        if (!found.ok()) return found.failure();
        *file = std::move(found.value());
    }
    return files;
}

}  // namespace kj
