#include "source/source_file.h"

#include <system_error>

#include "platform/file_system.h"
#include "source/source_tables.h"

namespace kj {
namespace {

bool IsPresent(const std::filesystem::path& file) {
    return !IsHiddenFile(file) && IsOrdinaryFile(file);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Source folders come from Windows, where X5.TXT and x5.txt name the same
// file; on a case-sensitive system the smallest matching name is taken so the
// choice does not depend on the order of the folder listing.
std::optional<std::filesystem::path> FindSourceFile(const std::filesystem::path& folder,
                                                    std::string_view name) {
    std::filesystem::path exact = folder / name;
    if (IsPresent(exact)) return exact;

    std::optional<std::filesystem::path> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& candidate = it->path();
        std::string candidate_name = candidate.filename().native();
        if (!EqualIgnoringCase(candidate_name, name) || !IsPresent(candidate)) continue;
        if (!best || candidate_name < best->filename().native()) best = candidate;
    }
    return best;
}

SourceFiles FindSourceFiles(const std::filesystem::path& folder) {
    return {FindSourceFile(folder, kTitleFile), FindSourceFile(folder, kLayerFile),
            FindSourceFile(folder, kX5File), FindSourceFile(folder, kX100File)};
}

}  // namespace kj
