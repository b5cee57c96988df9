#include "platform/file_reading.h"

#include <algorithm>
#include <utility>

#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// kNoFile (-1) is INVALID_HANDLE_VALUE, which no open file has.
HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

std::error_code FileReader::Open(const std::filesystem::path& file) {
    Close();
    // Others may go on reading, writing, renaming or deleting the file, as on POSIX.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return win32::OpenFailure(file);
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    return {};
}

std::error_code FileReader::Read(std::span<char> into, std::size_t& got) {
    got = 0;
    if (handle_ == kNoFile) return std::make_error_code(std::errc::bad_file_descriptor);
    // ReadFile takes a 32-bit count.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1 << 30));
    DWORD read = 0;
    if (!::ReadFile(AsHandle(handle_), into.data(), wanted, &read, nullptr)) {
        return win32::LastWindowsError();
    }
    got = read;
    return {};
}

// A file opened only for reading loses nothing when closing fails.
void FileReader::Close() {
    if (handle_ != kNoFile) ::CloseHandle(AsHandle(std::exchange(handle_, kNoFile)));
}

}  // namespace kj
