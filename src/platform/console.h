#pragma once

// The program's standard output and error, for text in UTF-8.

#include <iosfwd>
#include <memory>
#include <system_error>

namespace kj {

// How text written as UTF-8 leaves for a file or a pipe.
enum class StreamBytes {
    // As the system's own programs write text: UTF-8 on POSIX; on Windows in
    // the console's output code page (932 on a Japanese system, 65001 where
    // the user chose UTF-8), or the ANSI code page when there is no console,
    // a character the code page cannot hold written as Windows writes it,
    // and every line ending in CR LF.
    SystemText,
    // The UTF-8 bytes exactly as written, lines ending as written, on every
    // system.
    Utf8,
};

// The text written to out() and err() is UTF-8. A Windows console shows it as
// the characters it holds, whatever the console's code page; on POSIX the
// terminal is taken to read UTF-8. A file or a pipe gets the bytes each
// stream is made for. Everything is written out at the latest when the
// object goes.
class StandardStreams {
  public:
    explicit StandardStreams(StreamBytes out = StreamBytes::SystemText,
                             StreamBytes err = StreamBytes::SystemText);
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::ostream& out();
    std::ostream& err();

    // Whether the standard error is shown on a terminal (a console on
    // Windows), where a line may be redrawn in place.
    bool err_is_terminal() const;

    // Writes out what is left and closes the standard output: the first
    // reason any write to it failed, a closed one included, or none.
    [[nodiscard]] std::error_code CloseOut();
    // The same for the standard error, last of all.
    [[nodiscard]] std::error_code CloseErr();

  private:
    class Streams;
    std::unique_ptr<Streams> streams_;
};

}  // namespace kj
