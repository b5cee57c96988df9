#include "platform/folder_listing.h"

#include <string>
#include <string_view>

#include "platform/win32/windows_support.h"

namespace kj {
namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";

// The folder's full path in the "\\?\" form, which the system takes at any
// length; it is made from the full path because that form is not
// normalised ("." and ".." stay as they are). A path already in that form,
// or naming a device, is kept.
std::wstring ExtendedPath(const std::filesystem::path& folder) {
    const std::wstring& native = folder.native();
    if (native.starts_with(kExtendedPrefix) || native.starts_with(L"\\\\.\\")) return native;
    const DWORD size = ::GetFullPathNameW(native.c_str(), 0, nullptr, nullptr);
    if (size == 0) return native;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(native.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return native;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return std::wstring(kExtendedPrefix) + L"UNC\\" + full.substr(2);
    return std::wstring(kExtendedPrefix) + full;
}

bool IsFolderEntry(const WIN32_FIND_DATAW& found) {
    const std::wstring_view name = found.cFileName;
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..";
}

}  // namespace

std::error_code ListSubfolders(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& names) {
    names.clear();
    std::wstring pattern = ExtendedPath(folder);
    if (!pattern.ends_with(L'\\')) pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE listing = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                              FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) return {};  // not even "." and ".."
        return win32::LastWindowsError();
    }
    do {
        if (IsFolderEntry(found)) names.emplace_back(found.cFileName);
    } while (::FindNextFileW(listing, &found));
    const DWORD last = ::GetLastError();
    ::FindClose(listing);
    if (last != ERROR_NO_MORE_FILES) return {static_cast<int>(last), std::system_category()};
    return {};
}

}  // namespace kj
