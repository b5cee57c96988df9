#pragma once

// The program's standard output and error, for text in UTF-8.

#include <iosfwd>
#include <memory>
#include <system_error>

namespace kj {

// What is written to out() and err() arrives as UTF-8 bytes, exactly as
// written, in a file or a pipe on every system. A Windows console shows it as
// the characters it holds, whatever the console's code page; on POSIX the
// terminal is taken to read UTF-8. Everything is written out at the latest
// when the object goes.
class StandardStreams {
  public:
    StandardStreams();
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
