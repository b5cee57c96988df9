#include "platform/native_path.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

// A yen sign in a path argument is the separator, as a Japanese font shows
// it; the full-width yen sign stays a letter.
TEST(PathFromArgument, ReadsAYenSignAsABackslash) {
    EXPECT_EQ(PathFromArgument(reinterpret_cast<const char*>(u8"C:¥データ¥yen2.dat")).native(),
              L"C:\\データ\\yen2.dat");
    EXPECT_EQ(PathFromArgument(reinterpret_cast<const char*>(u8"C:\\a￥b")).native(), L"C:\\a￥b");
}

}  // namespace
}  // namespace kj
