#pragma once

#include <filesystem>

namespace kj::test {

// The working directory moves with the current drive; a test that changes
// drives keeps one of these so that the next test starts where it did.
class WorkingDirectoryKeeper {
  public:
    WorkingDirectoryKeeper() : saved_(std::filesystem::current_path()) {}
    ~WorkingDirectoryKeeper() { std::filesystem::current_path(saved_); }
    WorkingDirectoryKeeper(const WorkingDirectoryKeeper&) = delete;
    WorkingDirectoryKeeper& operator=(const WorkingDirectoryKeeper&) = delete;

  private:
    std::filesystem::path saved_;
};

}  // namespace kj::test
