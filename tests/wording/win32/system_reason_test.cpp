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
    // Those the portable conditions leave out, or that each library maps in
    // its own way, are worded as on POSIX.
    const std::pair<DWORD, std::u16string> worded[] = {
        {1295, u"ディスクの使用量が割り当ての上限を超えました"},  // ERROR_DISK_QUOTA_EXCEEDED
        {ERROR_NOT_SAME_DEVICE, u"別のドライブ（ボリューム）にあります"},
        {ERROR_FILE_TOO_LARGE, u"ファイルが大きすぎます"},
    };
    for (const auto& [code, reason] : worded) {
        failure.error = std::error_code(static_cast<int>(code), std::system_category());
        EXPECT_EQ(DescribeFailure(failure),
                  u"変換先ファイル「C:\\OUT\\a.dat」に書き込めません（" + reason + u"）。");
    }
}

}  // namespace
}  // namespace kj
