#include "platform/file_writing.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/temporary_files.h"
#include "platform/temporary_name.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

namespace fs = std::filesystem;
using win32::UniqueHandle;

// A name no other writer in this process or another one is using at the
// same moment; CREATE_NEW below makes sure of it.
fs::path NextTemporaryName(const fs::path& destination) {
    static std::atomic<std::uint64_t> counter{0};
    return destination.parent_path() / TemporaryName(::GetCurrentProcessId(), counter++);
}

// What the new file is marked while it is being written: hidden, since a
// leading dot hides nothing in Explorer, and temporary.
constexpr DWORD kWhileWritten = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY;

// Opens a new temporary file beside the destination; an invalid handle with
// the system's error set when the folder does not take one.
UniqueHandle OpenTemporary(const fs::path& destination, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = NextTemporaryName(destination);
        UniqueHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        kWhileWritten, nullptr));
        if (file.valid() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return UniqueHandle(INVALID_HANDLE_VALUE);
}

// The whole file loses the marks it was written under before it takes the
// destination's name, which a rename would carry over: the user's file
// must not turn hidden.
bool Unmark(HANDLE file) {
    FILE_BASIC_INFO information{};
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &information, sizeof information)) {
        return false;
    }
    information.FileAttributes &= ~kWhileWritten;
    if (information.FileAttributes == 0) information.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &information, sizeof information);
}

// Whether the process is gone: one that no longer exists, or has ended and
// is only remembered by a handle someone keeps.
bool ProcessGone(std::uint64_t process) {
    if (process > UINT32_MAX) return false;
    UniqueHandle handle(::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process)));
    if (!handle.valid()) return ::GetLastError() == ERROR_INVALID_PARAMETER;
    return ::WaitForSingleObject(handle.get(), 0) == WAIT_OBJECT_0;
}

// A writer ended outright (TerminateProcess, a crash) while its file had a
// temporary name leaves the name behind; the next replacement in the same
// folder removes such names once the process that made them is gone. Done
// after the write, quietly: a name that cannot be removed is no reason to
// fail it.
void RemoveNamesOfDeadWriters(const fs::path& destination) {
    const std::wstring pattern = (destination.parent_path() / L".kj-*.tmp").native();
    WIN32_FIND_DATAW found;
    const HANDLE listing = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                              FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return;
    do {
        const std::uint64_t writer = WriterOfTemporaryName(found.cFileName);
        if (writer == 0 || writer == ::GetCurrentProcessId() ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !ProcessGone(writer)) {
            continue;
        }
        ::DeleteFileW((destination.parent_path() / found.cFileName).c_str());
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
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
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // The user protected the file: replacing it is not this program's call.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return WritingRefusal::ReadOnlyFile;

    fs::path temporary;
    UniqueHandle file = OpenTemporary(destination, temporary);
    if (!file.valid()) return win32::LastWindowsError();
    // Removed by the console's handler if the run is interrupted meanwhile.
    const TemporaryFileName kept(temporary);

    bool written =
        WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) && Unmark(file.get());
    if (!written) error = win32::LastWindowsError();
    if (!file.Close() && written) {
        written = false;
        error = win32::LastWindowsError();
    }
    if (written && !PutInPlaceSoon(temporary, destination, exists)) {
        written = false;
        error = win32::LastWindowsError();
    }
    if (!written) {
        ::DeleteFileW(temporary.c_str());
        return error;
    }
    if (exists) RemoveNamesOfDeadWriters(destination);
    return {};
}

}  // namespace kj
