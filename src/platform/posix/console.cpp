#include "platform/console.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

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

// Gathers what is written and hands it to the descriptor when a piece is
// full and at each flush, keeping the reason the first write that failed
// gave: a later one may say less (a full disk, then nothing).
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}
    ~DescriptorBuffer() override { sync(); }

    // The reason the first write that failed gave, or none.
    std::error_code failure() const { return failure_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending_ += traits_type::to_char_type(c);
        if (pending_.size() >= kPiece && sync() != 0) return traits_type::eof();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pending_.append(text, static_cast<std::size_t>(size));
        if (pending_.size() >= kPiece && sync() != 0) return 0;
        return size;
    }
    int sync() override {
        std::string_view rest = pending_;
        while (!rest.empty()) {
            const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                if (!failure_) failure_ = {written < 0 ? errno : EIO, std::generic_category()};
                pending_.clear();
                return -1;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        pending_.clear();
        return 0;
    }

  private:
    static constexpr std::size_t kPiece = 64 * 1024;
    int descriptor_;
    std::error_code failure_;
    std::string pending_;
};

}  // namespace

// The terminal reads UTF-8 as it is written, and so do files and pipes: the
// bytes go to the descriptors as they are, for either kind of bytes.
class StandardStreams::Streams {
  public:
    DescriptorBuffer out_buffer{STDOUT_FILENO};
    DescriptorBuffer err_buffer{STDERR_FILENO};
    std::ostream out{&out_buffer};
    std::ostream err{&err_buffer};
    bool out_closed = false;
    bool err_closed = false;
};

StandardStreams::StandardStreams(StreamBytes, StreamBytes) {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        HoldClosedStream(descriptor);
    }
    // An output whose reader went away (`| head`) is a write that fails, told
    // and carried on from like any other, never an end without a word.
    ::signal(SIGPIPE, SIG_IGN);
    streams_ = std::make_unique<Streams>();
    // Like std::cerr: a message is out as soon as it is written.
    streams_->err.setf(std::ios::unitbuf);
}

StandardStreams::~StandardStreams() {
    if (!streams_->out_closed) streams_->out.flush();
    if (!streams_->err_closed) streams_->err.flush();
}

std::ostream& StandardStreams::out() {
    return streams_->out;
}

std::ostream& StandardStreams::err() {
    return streams_->err;
}

bool StandardStreams::err_is_terminal() const {
    return ::isatty(STDERR_FILENO) == 1;
}

namespace {

// Writes out what is left and closes the descriptor, where some file systems
// report a write that failed: the first reason any write failed for, or the
// reason closing failed for.
std::error_code Close(std::ostream& stream, const DescriptorBuffer& buffer, int descriptor) {
    stream.flush();
    if (buffer.failure()) {
        ::close(descriptor);
        return buffer.failure();
    }
    if (::close(descriptor) != 0) return {errno, std::generic_category()};
    return stream.fail() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

}  // namespace

std::error_code StandardStreams::CloseOut() {
    streams_->out_closed = true;
    return Close(streams_->out, streams_->out_buffer, STDOUT_FILENO);
}

std::error_code StandardStreams::CloseErr() {
    streams_->err_closed = true;
    return Close(streams_->err, streams_->err_buffer, STDERR_FILENO);
}

}  // namespace kj
