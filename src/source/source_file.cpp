#include "source/source_file.h"

#include <system_error>

#include "platform/file_system.h"
#include "platform/native_path.h"
#include "source/source_tables.h"

namespace kj {
namespace {

bool IsPresent(const std::filesystem::path& file) {
    return !IsHiddenFile(file) && IsOrdinaryFile(file);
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
std::optional<std::filesystem::path> FindSourceFile(const std::filesystem::path& folder,
                                                    std::string_view name) {
    std::filesystem::path exact = folder / PathFromUtf8(name);
    if (IsPresent(exact)) return WithStoredName(exact);

    std::optional<std::filesystem::path> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& candidate = it->path();
        const std::filesystem::path candidate_name = candidate.filename();
        if (!EqualIgnoringCase(PathText(candidate_name), name) || !IsPresent(candidate)) continue;
        if (!best || candidate_name.native() < best->filename().native()) best = candidate;
    }
    return best;
}

SourceFiles FindSourceFiles(const std::filesystem::path& folder) {
    return {FindSourceFile(folder, kTitleFile), FindSourceFile(folder, kLayerFile),
            FindSourceFile(folder, kX5File), FindSourceFile(folder, kX100File)};
}

}  // namespace kj
