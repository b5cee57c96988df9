#pragma once

// The temporary files a run is writing, named so that an interrupted run can
// remove them before it ends: on POSIX at SIGINT, SIGTERM and SIGHUP, on
// Windows at Ctrl+C, Ctrl+Break and the closing of the console.

#include <filesystem>

namespace kj {

// Keeps a temporary file's name for removal on interruption while it lives.
// Any thread may hold one; a few dozen may be held at once, and beyond that
// a name is not kept (the file is still removed by its writer on failure).
class TemporaryFileName {
  public:
    explicit TemporaryFileName(const std::filesystem::path& file);
    ~TemporaryFileName();
    TemporaryFileName(const TemporaryFileName&) = delete;
    TemporaryFileName& operator=(const TemporaryFileName&) = delete;

  private:
    int slot_ = -1;
};

// Removes every temporary file whose name is kept. Safe in a signal handler
// and a console control handler: no allocation, no lock.
void RemoveKeptTemporaryFiles() noexcept;

// From now on, an interruption removes the kept temporary files, then ends
// the process as the interruption would have.
void RemoveTemporaryFilesOnInterrupt();

}  // namespace kj
