#include "paths/path_checks.h"

#include "platform/file_system.h"
#include "text/ansi.h"
#include "text/trim.h"

namespace kj {
namespace {

// The drive letter named by the first character, or nothing when it is no
// ASCII character at all (a wider character must not be narrowed into one).
bool MakeDriveCurrent(char16_t first, Drives& drives) {
    if (first > 0x7F) return false;
    return drives.SetCurrentDrive(static_cast<char>(first));
}

}  // namespace

bool ValidateFolderPath(std::u16string& path, Drives& drives, MessageBoxes& boxes) {
    path = Trim(path);
    if (AnsiMid(path, 2, 1) != u":") {
        boxes.Show(kDriveRuleMessage, kStyleInformation, kApplicationTitle);
        return false;
    }
    if (path.find(u'*') != std::u16string::npos) return false;
    if (path.find(u'?') != std::u16string::npos) return false;
    if (path.size() > 2 && path[2] != u'\\') path.insert(path.begin() + 2, u'\\');
    if (!MakeDriveCurrent(path[0], drives)) return false;
    if (path.back() != u'\\') path += u'\\';
    if (path.size() == 3 && path.ends_with(u":\\")) return true;
    if (path.find(u"\\\\") != std::u16string::npos) return false;
    return true;
}

bool IsValidFileName(std::u16string_view path, const Drives& drives) {
    return ProbeFileName(path, drives).valid;
}

ProbedFile ProbeFileName(std::u16string_view path, const Drives& drives) {
    // A name that ends with a separator names a folder, never a file.
    if (path.empty() || path.back() == u'\\' || path.back() == u'/') return {};
    const auto native = drives.Resolve(path);
    if (!native) return {};
    ProbedFile probed{.native = *native};
    probed.valid = !OpenOrCreateFile(*native, &probed.created);
    return probed;
}

}  // namespace kj
