#include <string>
#include <system_error>

#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// The current folder Windows keeps for a drive ("X:" read as a full path),
// its root when it has none.
fs::path KeptFolder(wchar_t letter) {
    const wchar_t drive[] = {letter, L':', L'\0'};
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length =
        ::GetFullPathNameW(drive, static_cast<DWORD>(folder.size()), folder.data(), nullptr);
    if (length >= folder.size()) {
        folder.resize(length);
        length =
            ::GetFullPathNameW(drive, static_cast<DWORD>(folder.size()), folder.data(), nullptr);
    }
    if (length == 0 || length >= folder.size()) return {};
    folder.resize(length);
    return fs::path(folder);
}

// Every letter the system has a root for now; the table is not needed, the
// letters being the system's own.
std::vector<Drive> SystemDrivesNow(const std::vector<Drive>&) {
    std::vector<Drive> now;
    const DWORD letters = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(letters & (DWORD{1} << i))) continue;
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
        if (::GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR) continue;
        now.push_back({static_cast<char>('A' + i), fs::path(root)});
    }
    return now;
}

}  // namespace

bool IsDriveRootReady(const fs::path& root) {
    // A removable drive without its medium cannot be listed.
    return CanListFolder(root);
}

std::u16string DriveLabel(const Drive& drive) {
    wchar_t label[MAX_PATH + 1] = {};
    // A drive without a medium fails at once rather than asking for one.
    win32::QuietDriveErrors quiet;
    if (!::GetVolumeInformationW(drive.root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                 nullptr, 0)) {
        return {};
    }
    return PathText(fs::path(label));
}

Drives Drives::FromSystem() {
    Drives drives(SystemDrivesNow({}), SystemDrivesNow);
    // Each drive starts in the folder Windows kept for it, as a command prompt
    // that moved around on several drives left them; the working directory's
    // drive comes last, so that it is the current one.
    for (const Drive& drive : drives.table()) {
        const fs::path kept = KeptFolder(static_cast<wchar_t>(drive.letter));
        if (!kept.empty()) drives.StartIn(kept);
    }
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (!error) drives.StartIn(working);
    return drives;
}

}  // namespace kj
