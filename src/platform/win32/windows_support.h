#pragma once

// What the platform's Windows sources share: the system's reasons as error
// codes, handles that close themselves, and quiet drive probes.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <filesystem>
#include <system_error>

namespace kj::win32 {

// The system's reason for the last failed call. The C++ library maps Windows
// codes onto the portable conditions of <cerrno> where there is one, so that
// they compare equal to std::errc values and read as on POSIX.
std::error_code LastWindowsError();

// Why the file could not be opened, just after CreateFileW failed: Windows
// refuses a folder as it refuses any locked door, so a folder is named as
// such (as POSIX does).
std::error_code OpenFailure(const std::filesystem::path& file);

// Closes the handle when it goes.
class UniqueHandle {
  public:
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.handle_) {
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    // False when closing failed, which for a written file can mean lost data.
    bool Close() {
        if (!valid()) return true;
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// Probing a drive without a medium fails at once instead of asking the user
// to insert one, for as long as the object lives (on this thread only).
class QuietDriveErrors {
  public:
    QuietDriveErrors() { ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
    ~QuietDriveErrors() { ::SetThreadErrorMode(previous_, nullptr); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

  private:
    DWORD previous_ = 0;
};

}  // namespace kj::win32
