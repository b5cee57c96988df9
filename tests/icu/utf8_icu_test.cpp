/*
 * Feeds 20000 short pseudo-random byte strings to FromUtf8 and to ICU, requires equal UTF-16 from
 * both, then sends that text through ToUtf8 and back.
 */
#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <random>
#include <string>

#include "platform/utf8.h"

namespace kj {
namespace {

// ICU's conversion with substitution follows the same recommendation; on
// bytes biased towards lead and trail bytes the two must agree.
TEST(Utf8, AgreesWithIcuOnAnyBytes) {
    // The fixed seed gives the same byte strings on each run, so a failing round can be repeated.
    std::mt19937 random(8);
    const unsigned char interesting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                         0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE3, 0xED,
                                         0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random() % 2 ? interesting[random() % sizeof interesting]
                                                  : random() % 256);
        }
        // UTF-8 never gives more UTF-16 units than it has bytes, so one extra unit leaves room for
        // ICU's terminator, even for empty input.
        std::u16string expected(bytes.size() + 1, u'\0');
        int32_t length = 0;
        UErrorCode error = U_ZERO_ERROR;
        u_strFromUTF8WithSub(expected.data(), static_cast<int32_t>(expected.size()), &length,
                             bytes.data(), static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr,
                             &error);
        ASSERT_FALSE(U_FAILURE(error));
        expected.resize(static_cast<std::size_t>(length));
        ASSERT_EQ(FromUtf8(bytes), expected) << testing::PrintToString(bytes);
        // The round trip starts from the decoded text, because ill-formed bytes have become U+FFFD
        // and cannot come back.
        ASSERT_EQ(FromUtf8(ToUtf8(expected)), expected);
    }
}

}  // namespace
}  // namespace kj
