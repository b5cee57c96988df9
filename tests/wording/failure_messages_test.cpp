/*
 * Checks the Japanese sentence DescribeFailure makes from a Failure. The kind chooses the
 * sentence, and the fields that are filled decide how closely it names the place and the reason.
 * The first test goes through kinds and combinations of fields; the second keeps one kind and
 * changes the error code.
 */
#include "wording/failure_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "platform/file_writing.h"

namespace kj {
namespace {

TEST(DescribeFailure, NamesTheFileRecordOrValueAtFault) {
    // The initializers follow the order of Failure's members: kind, path, record, value, system
    // text, error code, item. Members left off at the end take their defaults.
    struct Case {
        Failure failure;
        std::u16string message;
    };
    // NumberOutOfRange appears three times to show the place shrinking: record and item 15, then
    // the record alone, then just the value. When a write failure has both a system text and an
    // error code, the code's wording wins. is_a_directory changes the whole sentence instead of
    // adding a reason. ReservedName shows the last part of the path and tells a device name, a
    // final period and a final space apart. TooManyPoints carries the total in the record field:
    // 32768 is one over the limit.
    const Case cases[] = {
        {{FailureKind::TruncatedRecord, "X5.txt", 12, {}, {}},
         u"X5.txt の 12 番目のレコードの途中でファイルが終わっています。"},
        {{FailureKind::NumberOutOfRange, "X100.txt", 12, u"1e400", {}, {}, 15},
         u"X100.txt の 12 番目のレコード、15 "
         u"番目の項目の数値「1e400」が扱える範囲を超えています。"},
        {{FailureKind::NumberOutOfRange, "X100.txt", 3, u"1e400", {}},
         u"X100.txt の 3 番目のレコードの数値「1e400」が扱える範囲を超えています。"},
        {{FailureKind::NumberOutOfRange, {}, 0, u"-1D999", {}},
         u"数値「-1D999」が扱える範囲を超えています。"},
        {{FailureKind::SourceFolderMissing, u8"/data/現場", 0, {}, {}},
         u"変換元フォルダ「/data/現場」が見つかりません。"},
        {{FailureKind::DestinationUnwritable, "/out/a.dat", 0, {}, "No space left on device"},
         u"変換先ファイル「/out/a.dat」に書き込めません（No space left on device）。"},
        {{FailureKind::DestinationUnwritable,
          "/out/a.dat",
          0,
          {},
          "rename: No space left on device",
          std::make_error_code(std::errc::no_space_on_device)},
         u"変換先ファイル「/out/a.dat」に書き込めません（ディスクの空き領域が足りません）。"},
        {{FailureKind::FolderNotCreated,
          "C:\\OUT",
          0,
          {},
          {},
          std::make_error_code(std::errc::permission_denied)},
         u"フォルダ「C:\\OUT」を作成できません（アクセスが拒否されました）。"},
        {{FailureKind::JudgementFileUnreadable,
          "/out/a.dat",
          0,
          {},
          {},
          std::make_error_code(std::errc::permission_denied)},
         u"液状化判定ﾌｧｲﾙ「/out/a.dat」を読み込めません（アクセスが拒否されました）。"},
        {{FailureKind::JudgementFileUnreadable,
          "/out/site",
          0,
          {},
          {},
          std::make_error_code(std::errc::is_a_directory)},
         u"「/out/site」はフォルダです。液状化判定ﾌｧｲﾙを指定してください。"},
        {{FailureKind::DestinationIsOtherFile, "/out/sheet.csv", 0, {}, {}},
         u"変換先ファイル「/out/sheet.csv」は液状化判定ﾌｧｲﾙではないので、上書きしません。"},
        {{FailureKind::ReservedName, "/out/con.dat", 0, {}, {}},
         u"「con.dat」はシステムが予約している名前なので、ファイル名やフォルダ名には使えません"
         u"（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9）。"},
        {{FailureKind::ReservedName, "/out/site.", 0, {}, {}},
         u"「site.」は末尾がピリオドなので、ファイル名やフォルダ名には使えません。"},
        {{FailureKind::ReservedName, "/out/a.dat ", 0, {}, {}},
         u"「a.dat 」は末尾が空白なので、ファイル名やフォルダ名には使えません。"},
        {{FailureKind::TooManyPoints, {}, 32768, {}, {}},
         u"X5.txt と X100.txt のレコード数の合計 32768 件が 32,767 件を超えています。"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeFailure(c.failure), c.message);
}

// The reasons a write meets that users can act on are told in words, never
// as the system's number.
TEST(DescribeFailure, WordsTheReasonsAWriteMeets) {
    // EDQUOT has no name in std::errc, so it is built from its number, once in each standard
    // category, and both must give the same words. The WritingRefusal values turn into error codes
    // by themselves.
    const std::pair<std::error_code, std::u16string> cases[] = {
        {std::make_error_code(std::errc::cross_device_link),
         u"別のドライブ（ボリューム）にあります"},
        {std::make_error_code(std::errc::file_too_large), u"ファイルが大きすぎます"},
#ifndef _WIN32
        {{EDQUOT, std::generic_category()}, u"ディスクの使用量が割り当ての上限を超えました"},
        {{EDQUOT, std::system_category()}, u"ディスクの使用量が割り当ての上限を超えました"},
#endif
        {WritingRefusal::ReadOnlyFile, u"読み取り専用のファイルです"},
        {WritingRefusal::KeptChanging, u"書き込む間に、ほかのプログラムが何度も置き換えました"},
    };
    // The system text stays empty here, so the reason in the brackets can come from the error code
    // alone.
    for (const auto& [error, reason] : cases) {
        Failure failure{FailureKind::DestinationUnwritable, "/out/a.dat"};
        failure.error = error;
        // On a mismatch the library's own message for the code is printed, which shows the pair
        // that failed.
        EXPECT_EQ(DescribeFailure(failure),
                  u"変換先ファイル「/out/a.dat」に書き込めません（" + reason + u"）。")
            << error.message();
    }
}

}  // namespace
}  // namespace kj
