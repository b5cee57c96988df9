#include "platform/console.h"

#include <unistd.h>

#include <iostream>

namespace kj {

// The terminal reads UTF-8 as it is written: the standard streams serve.
class StandardStreams::Streams {};

StandardStreams::StandardStreams() = default;

StandardStreams::~StandardStreams() {
    std::cout.flush();
    std::cerr.flush();
}

std::ostream& StandardStreams::out() {
    return std::cout;
}

std::ostream& StandardStreams::err() {
    return std::cerr;
}

bool StandardStreams::err_is_terminal() const {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace kj
