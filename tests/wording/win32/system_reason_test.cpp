#include <gtest/gtest.h>
#include <windows.h>

#include <system_error>

#include "wording/failure_messages.h"

namespace kj {
namespace {

// Windows codes with a portable meaning read as on POSIX; any other is named
// by its own number, never by the POSIX reason that shares its number.
TEST(DescribeFailureOnWindows, NamesTheSystemsReason) {
    Failure failure{FailureKind::DestinationUnwritable, u"C:\\OUT\\a.dat"};
    failure.error = std::error_code(ERROR_ACCESS_DENIED, std::system_category());
    EXPECT_EQ(DescribeFailure(failure),
              u"変換先ファイル「C:\\OUT\\a.dat」に書き込めません（アクセスが拒否されました）。");
    failure.error = std::error_code(ERROR_NOT_READY, std::system_category());
    EXPECT_EQ(DescribeFailure(failure),
              u"変換先ファイル「C:\\OUT\\a.dat」に書き込めません（システムエラー 21）。");
}

}  // namespace
}  // namespace kj
