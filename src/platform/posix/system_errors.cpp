/*
 * Sorts an error code into the few kinds users meet by comparing its value with errno constants,
 * after turning away categories whose numbers may mean something else.
 */
#include "platform/system_errors.h"

#include <cerrno>

namespace kj {

SystemError KindOfSystemError(const std::error_code& error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SystemError::Other;
    }
    switch (error.value()) {
        case EDQUOT:
            return SystemError::QuotaExceeded;
        case EXDEV:
            return SystemError::OtherVolume;
        case EFBIG:
            return SystemError::TooLarge;
        default:
            return SystemError::Other;
    }
}

}  // namespace kj
