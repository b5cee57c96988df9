/*
 * Stores the source and destination folders as two string values under one registry key and reads
 * them back. Reading treats each value on its own, so one can be missing while the other is found.
 * Writing creates the key when needed, and gives up silently if it can't be opened.
 */
#include "window-win32/kept_folders.h"

#include <utility>

#include "window-win32/windows_api.h"

namespace kj::win32 {
namespace {

constexpr wchar_t kSourceValue[] = L"SourceFolder";
constexpr wchar_t kDestinationValue[] = L"DestinationFolder";

// An absent value, or one that is not a string, is no folder.
std::filesystem::path ReadPath(const std::wstring& key, const wchar_t* name) {
    // The first call only asks for the size in bytes, the second fetches the text.
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr,
                       &bytes) != ERROR_SUCCESS) {
        return {};
    }
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(),
                       &bytes) != ERROR_SUCCESS) {
        return {};
    }
    // The size counts the terminating null, which must not become part of the path: 10 bytes are
    // five elements, of which four are letters.
    text.resize(bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return std::filesystem::path(text);
}

void WritePath(HKEY key, const wchar_t* name, const std::filesystem::path& folder) {
    // An empty folder removes its value, so the next Read gives an empty path again.
    if (folder.empty()) {
        ::RegDeleteValueW(key, name);
        return;
    }
    // A REG_SZ value is stored with its terminating null, hence the one added to the size.
    const std::wstring& text = folder.native();
    ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

RegistryFolderKeeper::RegistryFolderKeeper(std::wstring key) : key_(std::move(key)) {}

form::KeptFolders RegistryFolderKeeper::Read() const {
    return {ReadPath(key_, kSourceValue), ReadPath(key_, kDestinationValue)};
}

void RegistryFolderKeeper::Write(const form::KeptFolders& folders) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    WritePath(key, kSourceValue, folders.source);
    WritePath(key, kDestinationValue, folders.destination);
    ::RegCloseKey(key);
}

}  // namespace kj::win32
