#include "platform/file_reading.h"

#include <algorithm>

#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// Reads to the end of the file; `expected` is only a first guess of the size,
// since the file may change while it is read.
std::error_code ReadToEnd(HANDLE file, std::size_t expected, std::string& bytes) {
    constexpr std::size_t kMostAtOnce = 1 << 30;  // ReadFile takes a 32-bit count
    bytes.resize(expected + 1);  // one spare byte shows the end without another grow
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - filled, kMostAtOnce));
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data() + filled, wanted, &got, nullptr)) {
            return win32::LastWindowsError();
        }
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    win32::UniqueHandle handle(::CreateFileW(
        file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle.valid()) return win32::OpenFailure(file);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size)) return win32::LastWindowsError();
    std::error_code error = ReadToEnd(handle.get(), static_cast<std::size_t>(size.QuadPart), bytes);
    if (error) bytes.clear();
    return error;
}

}  // namespace kj
