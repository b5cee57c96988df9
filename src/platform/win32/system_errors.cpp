/*
 * Sorts an error code into the few kinds told apart here, with Other for the rest, whether it
 * carries a Windows code or a <cerrno> value.
 */
#include "platform/system_errors.h"

#include <cerrno>

#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which not every set of Windows headers names.
constexpr DWORD kDiskQuotaExceeded = 1295;

}  // namespace

SystemError KindOfSystemError(const std::error_code& error) {
    // The category has to be settled before the number is read: 17 is ERROR_NOT_SAME_DEVICE among
    // Windows codes but EEXIST among the generic ones.
    if (error.category() == std::system_category()) {
        switch (static_cast<DWORD>(error.value())) {
            case kDiskQuotaExceeded:
                return SystemError::QuotaExceeded;
            case ERROR_NOT_SAME_DEVICE:
                return SystemError::OtherVolume;
            case ERROR_FILE_TOO_LARGE:
                return SystemError::TooLarge;
            default:
                return SystemError::Other;
        }
    }
    if (error.category() == std::generic_category()) {
        if (error.value() == EXDEV) return SystemError::OtherVolume;
        if (error.value() == EFBIG) return SystemError::TooLarge;
    }
    return SystemError::Other;
}

}  // namespace kj
