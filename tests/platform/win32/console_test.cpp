#include "platform/console.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

// What the standard output writes to a file, given the text in pieces with a
// flush after each: a line end may be cut between two of them.
std::string WrittenToAFile(StreamBytes bytes, const std::vector<std::string>& pieces) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "out.txt";
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    const HANDLE previous = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
    {
        StandardStreams streams(bytes, StreamBytes::Utf8);
        for (const std::string& piece : pieces) streams.out() << piece << std::flush;
        EXPECT_FALSE(streams.CloseOut());
    }
    ::SetStdHandle(STD_OUTPUT_HANDLE, previous);
    ::CloseHandle(handle);
    return test::ReadBytes(file);
}

// Text for a file or a pipe ends its lines as Windows' own programs do,
// CR LF; UTF-8 asked for keeps the bytes as written.
TEST(StandardStreamsOnWindows, SystemTextEndsItsLinesWithCrLf) {
    const struct {
        std::vector<std::string> pieces;
        std::string system_text;
    } cases[] = {
        {{"one\ntwo\n"}, "one\r\ntwo\r\n"},
        {{"one\r\ntwo"}, "one\r\ntwo"},
        {{"cut\r", "\nafter\n"}, "cut\r\nafter\r\n"},  // CR LF across two flushes
        {{"cut", "\n", "\n"}, "cut\r\n\r\n"},
        {{"\n\n"}, "\r\n\r\n"},
        {{"progress\r", "again\n"}, "progress\ragain\r\n"},  // a CR alone stays alone
    };
    for (const auto& c : cases) {
        std::string written;
        for (const std::string& piece : c.pieces) written += piece;
        SCOPED_TRACE(written);
        EXPECT_EQ(WrittenToAFile(StreamBytes::SystemText, c.pieces), c.system_text);
        EXPECT_EQ(WrittenToAFile(StreamBytes::Utf8, c.pieces), written);
    }
}

}  // namespace
}  // namespace kj
