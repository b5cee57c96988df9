/*
 * Turns the calling thread's last Windows error into a std::error_code, so both functions must run
 * before another system call replaces it.
 */
#include "platform/win32/windows_support.h"

namespace kj::win32 {

std::error_code LastWindowsError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

std::error_code OpenFailure(const std::filesystem::path& file) {
    // Read first, because GetFileAttributesW below can set a new error.
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return std::make_error_code(std::errc::is_a_directory);
        }
    }
    return {static_cast<int>(error), std::system_category()};
}

}  // namespace kj::win32
