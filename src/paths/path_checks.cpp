#include "paths/path_checks.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/native_path.h"
#include "text/ansi.h"
#include "text/trim.h"
#include "wording/path_check_texts.h"

namespace kj {
namespace {

// The drive letter named by the first character, or nothing when it is no
// ASCII character at all (a wider character must not be narrowed into one).
bool MakeDriveCurrent(char16_t first, Drives& drives) {
    if (first > 0x7F) return false;
    return drives.SetCurrentDrive(static_cast<char>(first));
}

}  // namespace

CheckedFolderPath CheckFolderPath(std::u16string_view path) {
    CheckedFolderPath checked{Trim(std::u16string(path))};
    std::u16string& text = checked.text;
    if (AnsiMid(text, 2, 1) != u":") {
        checked.problem = FolderPathProblem::NoDriveName;
        return checked;
    }
    if (text.find_first_of(u"*?") != std::u16string::npos) {
        checked.problem = FolderPathProblem::Wildcard;
        return checked;
    }
    if (text.size() > 2 && text[2] != u'\\') text.insert(text.begin() + 2, u'\\');
    if (text.back() != u'\\') {
        text += u'\\';
        checked.end_added = true;
    }
    const bool root = text.size() == 3;
    if (!root && text.find(u"\\\\") != std::u16string::npos) {
        checked.problem = FolderPathProblem::DoubleBackslash;
    }
    return checked;
}

bool ValidateFolderPath(std::u16string& path, Drives& drives, MessageBoxes& boxes) {
    CheckedFolderPath checked = CheckFolderPath(path);
    if (checked.problem == FolderPathProblem::NoDriveName) {
        path = std::move(checked.text);
        boxes.Show(kDriveRuleMessage, kStyleInformation, kApplicationTitle);
        return false;
    }
    if (checked.problem == FolderPathProblem::Wildcard) {
        path = std::move(checked.text);
        return false;
    }
    // A drive that cannot be made current leaves the text without the "\"
    // at its end, as the check had not got that far.
    if (!MakeDriveCurrent(checked.text[0], drives)) {
        path = std::move(checked.text);
        if (checked.end_added) path.pop_back();
        return false;
    }
    path = std::move(checked.text);
    return checked.problem == FolderPathProblem::None;
}

std::u16string ReadPathBox(std::u16string_view text) {
    std::u16string path(text);
    std::replace(path.begin(), path.end(), u'\u00A5', u'\\');
    return path;
}

std::u16string NameHoldingBackslash(const std::filesystem::path& folder) {
    for (const std::filesystem::path& name : folder.relative_path()) {
        if (std::u16string text = PathText(name); text.find(u'\\') != std::u16string::npos) {
            return text;
        }
    }
    return {};
}

bool IsValidFileName(std::u16string_view path, const Drives& drives) {
    if (!MayNameFile(path)) return false;
    const auto native = drives.Resolve(path);
    return native && ProbeFile(*native).valid;
}

bool MayNameFile(std::u16string_view path) {
    // A name that ends with a separator names a folder, never a file.
    return !path.empty() && path.back() != u'\\' && path.back() != u'/';
}

ProbedFile ProbeFile(const std::filesystem::path& file) {
    ProbedFile probed{.native = file};
    probed.valid = !OpenOrCreateFile(file, &probed.created);
    return probed;
}

}  // namespace kj
