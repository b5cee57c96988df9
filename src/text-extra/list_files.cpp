#include "text-extra/list_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "platform/native_path.h"
#include "text/case_folding.h"

namespace kj {
namespace {

// Windows ignores case in file names for every letter it knows, not only A to Z: "ÄRGER.TXT"
// matches "ä*.txt" there, and so it does here.
bool SameLetter(char16_t a, char16_t b) {
    return a == b || FoldCase(a) == FoldCase(b);
}

// Iterative matching with one backtrack point for the last "*": linear in
// practice and never recursive, whatever the pattern.
bool Match(std::u16string_view name, std::u16string_view pattern) {
    size_t n = 0, p = 0, star = std::u16string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

// Folders, hidden and system files are never listed.
bool IsListed(const std::filesystem::path& file) {
    return IsOrdinaryFile(file) && !IsHiddenFile(file);
}

}  // namespace

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern) {
    if (Match(name, pattern)) return true;
    // A trailing ".*" also matches a name without an extension: "*.*" is every name.
    const bool dot_star = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*";
    return dot_star && name.find(u'.') == std::u16string_view::npos &&
           Match(name, pattern.substr(0, pattern.size() - 2));
}

int ListFiles(std::u16string_view pattern, std::vector<std::u16string>& names,
              const Drives& drives) {
    const auto native = drives.Resolve(pattern);
    if (!native) return 0;
    const std::u16string name_pattern = PathText(native->filename());
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::directory_iterator it(native->parent_path(), error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::filesystem::path name = it->path().filename();
        if (MatchesWildcard(PathText(name), name_pattern) && IsListed(it->path())) {
            found.push_back(name);
        }
    }
    if (found.empty()) return 0;
    // In the order of the names' native forms: bytes on POSIX, UTF-16 on Windows.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.native() < b.native(); });
    if (names.size() < found.size() + 1) names.resize(found.size() + 1);
    for (size_t i = 0; i < found.size(); ++i) names[i + 1] = PathText(found[i]);
    return static_cast<int>(found.size());
}

}  // namespace kj
