#pragma once

// The system's errors that users meet and <cerrno>'s portable conditions
// leave out, or name in a way each system maps differently.

#include <system_error>

namespace kj {

enum class SystemError {
    Other,          // anything else: its portable condition says what it is
    QuotaExceeded,  // the user's share of the disk is used up (EDQUOT)
    OtherVolume,    // the two names are on different volumes (EXDEV)
    TooLarge,       // the file would be larger than the system takes (EFBIG)
};

SystemError KindOfSystemError(const std::error_code& error);

}  // namespace kj
