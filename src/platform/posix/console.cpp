#include "platform/console.h"

#include <unistd.h>

#include <iostream>

namespace kj {

// The terminal reads UTF-8 as it is written, and so do files and pipes: the
// standard streams serve, for either kind of bytes.
class StandardStreams::Streams {};

StandardStreams::StandardStreams(StreamBytes, StreamBytes) {}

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
