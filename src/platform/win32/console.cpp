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

// The code page Windows' own console programs write a file or a pipe in: the
// console's output code page, or the ANSI code page when the program has no
// console (GetConsoleOutputCP fails then).
UINT SystemTextCodePage() {
    const UINT console = ::GetConsoleOutputCP();
    return console != 0 ? console : ::GetACP();
}

// `text` in `code_page` as WideCharToMultiByte writes it without flags: a
// character the code page cannot hold becomes its best fit or the code
// page's default character, as in the output of Windows' own programs.
std::string InCodePage(std::u16string_view text, UINT code_page) {
    if (text.empty()) return {};
    const auto* characters = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(code_page, 0, characters, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(code_page, 0, characters, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Gathers what is written and hands it to the handle at each flush: to a
// console as UTF-16 characters, to anything else as the bytes asked for.
class HandleBuffer : public std::streambuf {
  public:
    HandleBuffer(DWORD which, StreamBytes bytes) : handle_(::GetStdHandle(which)), bytes_(bytes) {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
                   ::GetConsoleMode(handle_, &mode);
        if (!console_ && bytes_ == StreamBytes::SystemText) code_page_ = SystemTextCodePage();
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
        bool written = true;
        if (console_) {
            written = WriteToConsole();
        } else if (bytes_ == StreamBytes::Utf8) {
            written = WriteBytes(pending_);
        } else {
            written = WriteSystemText();
        }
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

    // Text as Windows' own programs write it to a file or a pipe: in the code
    // page, each line ending in CR LF. Whole characters only: a character cut
    // by a flush waits for its other bytes.
    bool WriteSystemText() {
        const std::size_t whole = WholeCharacters(pending_);
        std::string lines = WithWindowsLineEnds(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        if (code_page_ == CP_UTF8) return WriteBytes(lines);
        std::string bytes = InCodePage(FromUtf8(lines), code_page_);
        return WriteBytes(bytes);
    }

    // A line end written as LF alone gets its CR; one written as CR LF,
    // even across two flushes, stays as it is.
    std::string WithWindowsLineEnds(std::string_view text) {
        std::string lines;
        lines.reserve(text.size() + text.size() / 16);
        for (const char c : text) {
            if (c == '\n' && !after_cr_) lines += '\r';
            lines += c;
            after_cr_ = c == '\r';
        }
        return lines;
    }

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
    StreamBytes bytes_;
    UINT code_page_ = CP_UTF8;
    bool console_ = false;
    bool after_cr_ = false;
    std::error_code failure_;
    std::string pending_;
};

}  // namespace

class StandardStreams::Streams {
  public:
    Streams(StreamBytes out_bytes, StreamBytes err_bytes)
        : out_buffer(STD_OUTPUT_HANDLE, out_bytes), err_buffer(STD_ERROR_HANDLE, err_bytes) {}

    HandleBuffer out_buffer;
    HandleBuffer err_buffer;
    std::ostream out{&out_buffer};
    std::ostream err{&err_buffer};
};

StandardStreams::StandardStreams(StreamBytes out, StreamBytes err)
    : streams_(std::make_unique<Streams>(out, err)) {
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
