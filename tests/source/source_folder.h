#pragma once

// A temporary source folder for the source tests, and records to fill it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "source/source_file.h"
#include "support/file_bytes.h"
#include "support/source_records.h"
#include "support/temp_dir.h"

namespace kj::test {

// `count` lines of `items` items each, item i of record r written as "r.i".
inline std::string Records(int count, int items, const char* line_end = "\r\n") {
    return SourceRecords(
        count, items, [](int r, int i) { return std::to_string(r) + "." + std::to_string(i); },
        line_end);
}

// The file found, or nothing when absent; a failure fails the test.
inline std::optional<std::filesystem::path> FoundFile(const std::filesystem::path& folder,
                                                      std::string_view name) {
    Result<std::optional<std::filesystem::path>> found = FindSourceFile(folder, name);
    EXPECT_TRUE(found.ok()) << "cannot tell whether " << name << " is present";
    return found.ok() ? found.value() : std::nullopt;
}

inline SourceFiles FoundFiles(const std::filesystem::path& folder) {
    Result<SourceFiles> found = FindSourceFiles(folder);
    EXPECT_TRUE(found.ok()) << "cannot tell which files are present";
    return found.ok() ? found.value() : SourceFiles{};
}

class SourceFolder : public testing::Test {
  protected:
    void Write(const std::filesystem::path& name, std::string_view bytes) {
        WriteBytes(dir_ / name, bytes);
    }
    std::filesystem::path folder() const { return dir_.path(); }
    std::optional<std::filesystem::path> Found(const char* name) const {
        return FoundFile(folder(), name);
    }

    TempDir dir_;
};

}  // namespace kj::test
