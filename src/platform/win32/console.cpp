#include "platform/console.h"

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/utf8.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// The length of the longest start of `bytes` that ends with a whole UTF-8
// sequence: a character cut by a flush waits for its other bytes.
std::size_t WholeCharacters(std::string_view bytes) {
    const std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if (byte < 0x80) return size;  // an ASCII byte ends every sequence before it
        if (byte < 0xC0) continue;     // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return length > back ? size - back : size;
    }
    return size;
}

// Gathers what is written and hands it to the handle at each flush: to a
// console as UTF-16 characters, to anything else as the very bytes written.
class HandleBuffer : public std::streambuf {
  public:
    explicit HandleBuffer(DWORD which) : handle_(::GetStdHandle(which)) {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
                   ::GetConsoleMode(handle_, &mode);
    }
    ~HandleBuffer() override { sync(); }

    bool is_console() const { return console_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending_ += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pending_.append(text, static_cast<std::size_t>(size));
        return size;
    }
    int sync() override {
        const bool written = console_ ? WriteToConsole() : WriteBytes(pending_);
        if (!written && !failure_) {
            const DWORD reason = ::GetLastError();
            failure_ = reason != 0
                           ? std::error_code(static_cast<int>(reason), std::system_category())
                           : std::make_error_code(std::errc::io_error);
        }
        return written ? 0 : -1;
    }

  public:
    // The reason the first write that failed gave, or none.
    std::error_code failure() const { return failure_; }

  protected:
  private:
    bool WriteToConsole() {
        const std::size_t whole = WholeCharacters(pending_);
        const std::u16string text = FromUtf8(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        const auto* characters = reinterpret_cast<const wchar_t*>(text.data());
        std::size_t done = 0;
        while (done < text.size()) {
            // Older consoles refuse long writes; a few thousand characters always pass.
            const auto size = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
            DWORD written = 0;
            if (!::WriteConsoleW(handle_, characters + done, size, &written, nullptr) ||
                written == 0) {
                return false;
            }
            done += written;
        }
        return true;
    }

    // No line end is rewritten: the bytes are the same as on POSIX.
    bool WriteBytes(std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD written = 0;
            const auto size = static_cast<DWORD>(bytes.size() - done);
            if (!::WriteFile(handle_, bytes.data() + done, size, &written, nullptr) ||
                written == 0) {
                break;
            }
            done += written;
        }
        const bool all = done == bytes.size();
        bytes.clear();
        return all;
    }

    HANDLE handle_;
    bool console_ = false;
    std::error_code failure_;
    std::string pending_;
};

}  // namespace

class StandardStreams::Streams {
  public:
    HandleBuffer out_buffer{STD_OUTPUT_HANDLE};
    HandleBuffer err_buffer{STD_ERROR_HANDLE};
    std::ostream out{&out_buffer};
    std::ostream err{&err_buffer};
};

StandardStreams::StandardStreams() : streams_(std::make_unique<Streams>()) {
    // Like std::cerr: a message is out as soon as it is written.
    streams_->err.setf(std::ios::unitbuf);
}

StandardStreams::~StandardStreams() {
    streams_->out.flush();
    streams_->err.flush();
}

std::ostream& StandardStreams::out() {
    return streams_->out;
}

std::ostream& StandardStreams::err() {
    return streams_->err;
}

namespace {

std::error_code Close(std::ostream& stream, const HandleBuffer& buffer) {
    stream.flush();
    if (buffer.failure()) return buffer.failure();
    return stream.fail() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

}  // namespace

std::error_code StandardStreams::CloseOut() {
    return Close(streams_->out, streams_->out_buffer);
}

std::error_code StandardStreams::CloseErr() {
    return Close(streams_->err, streams_->err_buffer);
}

bool StandardStreams::err_is_terminal() const {
    return streams_->err_buffer.is_console();
}

}  // namespace kj
