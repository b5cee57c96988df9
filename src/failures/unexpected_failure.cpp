#include "failures/unexpected_failure.h"

#include <exception>
#include <new>
#include <system_error>

namespace kj {

Failure FailureOfCurrentException() noexcept {
    Failure failure{FailureKind::Unexpected};
    try {
        throw;
    } catch (const std::bad_alloc&) {
        failure.error = std::make_error_code(std::errc::not_enough_memory);
    } catch (const std::system_error& error) {
        // Also every std::filesystem error.
        failure.error = error.code();
    } catch (...) {
        // No reason the user could act on.
    }
    return failure;
}

}  // namespace kj
