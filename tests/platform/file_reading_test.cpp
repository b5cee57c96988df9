#include "platform/file_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(FileReading, ReadsEveryByteOfTheFile) {
    test::TempDir dir;
    std::string bytes("a\0b\r\n\x1A\xFF", 7);
    test::WriteBytes(dir / "f.txt", bytes);
    test::WriteBytes(dir / "empty.txt", "");

    std::string read = "stale";
    EXPECT_FALSE(ReadWholeFile(dir / "f.txt", read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(ReadWholeFile(dir / "empty.txt", read));
    EXPECT_EQ(read, "");
}

TEST(FileReading, FailureGivesTheSystemsReason) {
    test::TempDir dir;
    fs::create_directory(dir / "folder");
    std::string read = "stale";

    std::error_code missing = ReadWholeFile(dir / "none.txt", read);
    EXPECT_EQ(missing, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(missing.message().empty());
    EXPECT_EQ(read, "");

    EXPECT_EQ(ReadWholeFile(dir / "folder", read), std::errc::is_a_directory);
}

}  // namespace
}  // namespace kj
