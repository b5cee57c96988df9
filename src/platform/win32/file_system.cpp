/*
 * Answers questions about files and folders through the Windows API, and creates a file where
 * there is none. Some answers come from a briefly opened handle, which follows links to their
 * target; others come from the path's attributes or a directory search. Only opening or creating a
 * file reports an error code; the other functions fold a failure into their ordinary result.
 */
#include "platform/file_system.h"

#include <string>

#include "platform/native_path.h"
#include "platform/win32/windows_support.h"
#include "platform/windows_names.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using win32::UniqueHandle;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what the path names, following links, only to ask about it.
UniqueHandle OpenToExamine(const fs::path& path, DWORD access) {
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS; without it folders could be
    // neither identified nor entered.
    return UniqueHandle(::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const fs::path& path) {
    // Access 0 asks for no right to the content, so a file that may not be read can still be
    // identified.
    const UniqueHandle handle = OpenToExamine(path, 0);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &information)) {
        return std::nullopt;
    }
    // The file index comes in two 32-bit halves: high 1 and low 2 make 0x100000002. The high half
    // is widened first, or the shift would lose it.
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow,
        information.nNumberOfLinks};
}

bool IsOrdinaryFile(const fs::path& path) {
    const UniqueHandle file = OpenToExamine(path, FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION information{};
    // A device name such as "NUL" or "CON" opens too, but is no file on a disk.
    return file.valid() && ::GetFileType(file.get()) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(file.get(), &information) &&
           !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsHiddenFile(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing file would
    // count as hidden.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

// Only the last part is looked up: "Docs\README.TXT" stored as "readme.txt" gives
// "Docs\readme.txt". A path that is not found comes back unchanged.
fs::path WithStoredName(const fs::path& path) {
    // A name with wildcards would list other files; Windows stores none such.
    const std::wstring name = path.filename().native();
    if (name.empty() || name.find_first_of(L"*?") != std::wstring::npos) return path;
    WIN32_FIND_DATAW found;
    const HANDLE listing = ::FindFirstFileExW(path.c_str(), FindExInfoBasic, &found,
                                              FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return path;
    ::FindClose(listing);
    return path.parent_path() / found.cFileName;
}

bool CanEnterFolder(const fs::path& folder) {
    const win32::QuietDriveErrors quiet;
    const UniqueHandle handle = OpenToExamine(folder, FILE_TRAVERSE | SYNCHRONIZE);
    BY_HANDLE_FILE_INFORMATION information{};
    // On a file, the bit of FILE_TRAVERSE means the right to execute, so the open alone does not
    // prove a folder.
    return handle.valid() && ::GetFileInformationByHandle(handle.get(), &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CanListFolder(const fs::path& folder) {
    const win32::QuietDriveErrors quiet;
    const std::wstring pattern = (folder / L"*").native();
    WIN32_FIND_DATAW found;
    const HANDLE listing = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                              FindExSearchNameMatch, nullptr, 0);
    // An empty drive root lacks even "." and "..": nothing found there still means the folder
    // could be listed.
    if (listing == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    ::FindClose(listing);
    return true;
}

// Existing content stays, since OPEN_ALWAYS does not truncate. `created` may be null, and is false
// after a failed open.
std::error_code OpenOrCreateFile(const fs::path& file, bool* created) {
    if (created != nullptr) *created = false;
    UniqueHandle handle(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) return win32::OpenFailure(file);
    // OPEN_ALWAYS says whether the file was there before this call.
    if (created != nullptr) *created = ::GetLastError() != ERROR_ALREADY_EXISTS;
    // Closed only after the last error was read, which closing could change.
    if (!handle.Close()) return win32::LastWindowsError();
    return {};
}

bool IsReservedName(const fs::path& name) {
    return WindowsReservesName(PathText(name.filename()));
}

}  // namespace kj
