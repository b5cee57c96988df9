#include "platform/file_writing.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/temporary_files.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using win32::UniqueHandle;

// A name no other writer in this process or another one is using at the
// same moment; CREATE_NEW below makes sure of it.
fs::path TemporaryName(const fs::path& destination, int attempt) {
    static std::atomic<unsigned> counter{0};
    // Kept short enough that the temporary name stays within the system's
    // limit on file names whenever the destination's own name does.
    const std::wstring base = destination.filename().native().substr(0, 200);
    const std::wstring name = L"." + base + L".tmp-" + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(counter++) + L"-" + std::to_wstring(attempt);
    return destination.parent_path() / name;
}

// Opens a new temporary file beside the destination; an invalid handle with
// the system's error set when the folder does not take one.
UniqueHandle OpenTemporary(const fs::path& destination, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(destination, attempt);
        UniqueHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return UniqueHandle(INVALID_HANDLE_VALUE);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Puts the written file in the destination's place. An existing destination
// is replaced by ReplaceFileW, which keeps its attributes, its security and
// its creation time, as an edit in place would; the C library's rename
// refuses an existing destination altogether.
bool PutInPlace(const fs::path& temporary, const fs::path& destination, bool destination_exists) {
    if (destination_exists) {
        if (::ReplaceFileW(destination.c_str(), temporary.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            return true;
        }
        // Either the destination went away since it was looked at, and is now
        // simply new, or ReplaceFileW removed it and then failed to rename the
        // new file: the move below is then the only way to keep the content.
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
            return false;
        }
    }
    return ::MoveFileExW(temporary.c_str(), destination.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The path made full by the system, which keeps the "\\?\" form as it is;
// the C++ library takes that form for a relative path and spoils it.
std::error_code FullPath(const fs::path& path, fs::path& full) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return win32::LastWindowsError();
    std::wstring text(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, text.data(), nullptr);
    if (length == 0 || length >= size) return win32::LastWindowsError();
    text.resize(length);
    full = fs::path(std::move(text));
    return {};
}

// The file a symbolic link (or another reparse point) leads to: the link
// stays a link, and that file is the one replaced. Any other path is the
// destination as it stands, as is a link that cannot be opened to ask (the
// write then says why). Asked only of links: Wine's answer for a long path
// of a plain file overruns its own buffer.
fs::path FollowLink(const fs::path& destination) {
    const DWORD attributes = ::GetFileAttributesW(destination.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return destination;
    }
    UniqueHandle file(::CreateFileW(destination.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) return destination;
    const DWORD size = ::GetFinalPathNameByHandleW(file.get(), nullptr, 0, VOLUME_NAME_DOS);
    if (size == 0) return destination;
    std::wstring text(size, L'\0');
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.get(), text.data(), size, VOLUME_NAME_DOS);
    if (length == 0 || length >= size) return destination;
    text.resize(length);
    return fs::path(std::move(text));
}

// A destination that another process holds open for a moment (another run
// replacing the same file, a virus scanner, an indexer) refuses to be
// replaced until it lets go: a few tries over about a second.
bool PutInPlaceSoon(const fs::path& temporary, const fs::path& destination,
                    bool destination_exists) {
    for (int attempt = 0;; ++attempt) {
        if (PutInPlace(temporary, destination, destination_exists)) return true;
        const DWORD error = ::GetLastError();
        if (attempt == 20 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
            ::SetLastError(error);
            return false;
        }
        ::Sleep(50);
        destination_exists = ::GetFileAttributesW(destination.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& given_destination, std::string_view bytes) {
    // Both calls that put the file in place want full paths.
    fs::path full;
    std::error_code error = FullPath(given_destination, full);
    if (error) return error;
    const fs::path destination = FollowLink(full);
    const DWORD attributes = ::GetFileAttributesW(destination.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::make_error_code(std::errc::is_a_directory);
    }

    fs::path temporary;
    UniqueHandle file = OpenTemporary(destination, temporary);
    if (!file.valid()) return win32::LastWindowsError();
    // Removed by the console's handler if the run is interrupted meanwhile.
    const TemporaryFileName kept(temporary);

    bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    if (!written) error = win32::LastWindowsError();
    if (!file.Close() && written) {
        written = false;
        error = win32::LastWindowsError();
    }
    if (written && !PutInPlaceSoon(temporary, destination, attributes != INVALID_FILE_ATTRIBUTES)) {
        written = false;
        error = win32::LastWindowsError();
    }
    if (!written) {
        ::DeleteFileW(temporary.c_str());
        return error;
    }
    return {};
}

}  // namespace kj
