/*
 * Checks FileReader and ReadWholeFile against files made in a temporary folder. Both report
 * through a std::error_code, so ASSERT_FALSE or EXPECT_FALSE on a call means that it succeeded. A
 * FileReader is opened first and then read until a piece of zero bytes marks the end, while
 * ReadWholeFile does the whole job in one call.
 */
#include "platform/file_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(FileReader, ReadsTheFileInPiecesOfTheCallersSize) {
    test::TempDir dir;
    // The length is given because the literal alone would end at its zero byte. Reading in text
    // mode on Windows would alter the CR LF or stop at 0x1A.
    const std::string bytes("a\0b\r\n\x1A\xFF", 7);
    test::WriteBytes(dir / "f.txt", bytes);

    FileReader reader;
    ASSERT_FALSE(reader.Open(dir / "f.txt"));
    FileReader moved = std::move(reader);  // the open file goes with it
    std::string read;
    char piece[3];
    std::size_t got = 0;
    // Seven bytes in pieces of at most three take at least three reads, then one more that gives
    // zero and ends the loop.
    do {
        ASSERT_FALSE(moved.Read(piece, got));
        EXPECT_LE(got, sizeof piece);
        read.append(piece, got);
    } while (got != 0);
    EXPECT_EQ(read, bytes);
    ASSERT_FALSE(moved.Read(piece, got));
    EXPECT_EQ(got, 0u) << "the end stays the end";
}

TEST(FileReader, FailuresGiveTheSystemsReason) {
    test::TempDir dir;
    fs::create_directory(dir / "folder");
    FileReader reader;
    EXPECT_EQ(reader.Open(dir / "none.txt"), std::errc::no_such_file_or_directory);
    char piece[4];
    // Starts at 1 so that the zero below must come from the failing Read.
    std::size_t got = 1;
    EXPECT_TRUE(reader.Read(piece, got)) << "nothing is open";
    EXPECT_EQ(got, 0u);

    // A folder is refused as a folder: on POSIX when it is read, on Windows
    // already when it is opened.
    std::error_code folder = reader.Open(dir / "folder");
    if (!folder) folder = reader.Read(piece, got);
    EXPECT_EQ(folder, std::errc::is_a_directory);
}

TEST(ReadWholeFile, ReadsEveryByteOrSaysWhyNot) {
    test::TempDir dir;
    const std::string bytes = std::string("a\0b", 3) + std::string(200000, 'x');
    test::WriteBytes(dir / "f.txt", bytes);
    test::WriteBytes(dir / "empty.txt", "");
    fs::create_directory(dir / "folder");

    // Old content must be replaced, not appended to.
    std::string read = "stale";
    EXPECT_FALSE(ReadWholeFile(dir / "f.txt", read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(ReadWholeFile(dir / "empty.txt", read));
    EXPECT_EQ(read, "");

    read = "stale";
    const std::error_code missing = ReadWholeFile(dir / "none.txt", read);
    EXPECT_EQ(missing, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(missing.message().empty());
    EXPECT_EQ(read, "");
    EXPECT_EQ(ReadWholeFile(dir / "folder", read), std::errc::is_a_directory);
}

}  // namespace
}  // namespace kj
