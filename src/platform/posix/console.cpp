#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace kj {
namespace {

// A standard stream that was closed when the program started is held by a
// descriptor that refuses every write, so that a file the program opens
// never takes its number and a write to it fails as it should.
void HoldClosedStream(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return;
    const int held = ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held != -1 && held != descriptor) {
        ::dup2(held, descriptor);
        ::close(held);
    }
}

// Flushes the stream and closes its descriptor, where some file systems
// report a write that failed: whether any write failed, and the system's
// reason as far as it still tells it. The FILE stays, empty, for the
// library's own flush at exit.
std::error_code Close(std::ostream& stream, std::FILE* file) {
    errno = 0;
    stream.flush();
    const bool flush_failed = stream.fail() || std::fflush(file) != 0 || std::ferror(file);
    const int flush_errno = errno;
    errno = 0;
    const bool close_failed = ::close(::fileno(file)) != 0;
    const int close_errno = errno;
    if (!flush_failed && !close_failed) return {};
    const int reason = flush_failed && flush_errno != 0   ? flush_errno
                       : close_failed && close_errno != 0 ? close_errno
                                                          : EIO;
    return {reason, std::generic_category()};
}

}  // namespace

// The terminal reads UTF-8 as it is written, and so do files and pipes: the
// standard streams serve, for either kind of bytes.
class StandardStreams::Streams {
  public:
    bool out_closed = false;
    bool err_closed = false;
};

StandardStreams::StandardStreams(StreamBytes, StreamBytes) : streams_(std::make_unique<Streams>()) {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        HoldClosedStream(descriptor);
    }
}

StandardStreams::~StandardStreams() {
    if (!streams_->out_closed) std::cout.flush();
    if (!streams_->err_closed) std::cerr.flush();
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

std::error_code StandardStreams::CloseOut() {
    streams_->out_closed = true;
    return Close(std::cout, stdout);
}

std::error_code StandardStreams::CloseErr() {
    streams_->err_closed = true;
    return Close(std::cerr, stderr);
}

}  // namespace kj
