#include "platform/native_path.h"

#include <gtest/gtest.h>

namespace kj {
namespace {

// On POSIX a yen sign is a letter of a name like any other.
TEST(PathFromArgument, KeepsAYenSign) {
    EXPECT_EQ(PathFromArgument(reinterpret_cast<const char*>(u8"/data/a¥b")).native(),
              reinterpret_cast<const char*>(u8"/data/a¥b"));
}

}  // namespace
}  // namespace kj
