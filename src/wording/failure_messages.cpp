/*
 * Turns a Failure into the sentence shown to the user. DescribeFailure picks the sentence by kind
 * and fills it from the fields which that kind uses: the path, the record and item, the quoted
 * value, or the system error. Reason adds the cause in brackets and tries its sources from the
 * most specific to the most general, coming back empty when there is none, so a sentence reads
 * properly with or without it. The overload with a ShowPath only replaces the path in a copy and
 * then goes the same way.
 */
#include "wording/failure_messages.h"

#include <algorithm>
#include <string>

#include "platform/file_writing.h"
#include "platform/native_path.h"
#include "platform/system_errors.h"
#include "platform/utf8.h"
#include "source/source_tables.h"
#include "wording/conversion_notice.h"
#include "wording/message_format.h"

namespace kj {
namespace {

std::u16string Quoted(const std::filesystem::path& path) {
    return QuotedPath(path);
}

// The operating system's reasons that users meet, in their words.
std::u16string SystemReason(int error_number) {
    // Takes numbers of the generic category, those that std::errc is made of, and not raw system
    // codes. On Windows the raw code 5 means access denied, while errno 5 is an input/output
    // error, so a raw code would give the wrong words. The texts have no full stop because Reason
    // puts them in brackets.
    switch (static_cast<std::errc>(error_number)) {
        case std::errc::no_such_file_or_directory:
            return u"ファイルまたはフォルダがありません";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return u"アクセスが拒否されました";
        case std::errc::no_space_on_device:
            return u"ディスクの空き領域が足りません";
        case std::errc::read_only_file_system:
            return u"読み取り専用の場所です";
        case std::errc::is_a_directory:
            return u"同じ名前のフォルダがあります";
        case std::errc::not_a_directory:
            return u"パスの途中にフォルダでないものがあります";
        case std::errc::file_exists:
            return u"同じ名前のものが既にあります";
        case std::errc::filename_too_long:
            return u"名前が長すぎます";
        case std::errc::io_error:
            return u"入出力エラーが起きました";
        case std::errc::device_or_resource_busy:
        case std::errc::text_file_busy:
            return u"使用中です";
        case std::errc::operation_not_supported:
            return u"装置やソケットなど、ファイルとして書き出せないものです";
        case std::errc::bad_file_descriptor:
            return u"閉じられています";
        case std::errc::broken_pipe:
            return u"受け取る側が終了しました";
        case std::errc::not_enough_memory:
            return u"メモリが足りません";
        case std::errc::too_many_symbolic_link_levels:
            return u"シンボリックリンクが循環しているか、深すぎます";
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return u"開いているファイルが多すぎます";
        case std::errc::cross_device_link:
            return u"別のドライブ（ボリューム）にあります";
        case std::errc::file_too_large:
            return u"ファイルが大きすぎます";
        default:
            return u"システムエラー " + Number(error_number);
    }
}

// Why the writer refused or gave up of its own accord.
std::u16string RefusalReason(WritingRefusal refusal) {
    switch (refusal) {
        case WritingRefusal::ReadOnlyFile:
            return u"読み取り専用のファイルです";
        case WritingRefusal::KeptChanging:
            return u"書き込む間に、ほかのプログラムが何度も置き換えました";
    }
    // Covers a number that matches no enumerator, so that something can still be reported.
    return u"システムエラー " + Number(static_cast<int>(refusal));
}

// The reasons each system names in its own way, or that the portable
// conditions leave out.
std::u16string PlatformReason(const std::error_code& error) {
    // An empty result means "nothing special" and sends Reason on to the portable conditions. Two
    // kinds borrow SystemReason's text, so the user reads the same words whichever way the error
    // was recognised.
    switch (KindOfSystemError(error)) {
        case SystemError::QuotaExceeded:
            return u"ディスクの使用量が割り当ての上限を超えました";
        case SystemError::OtherVolume:
            return SystemReason(static_cast<int>(std::errc::cross_device_link));
        case SystemError::TooLarge:
            return SystemReason(static_cast<int>(std::errc::file_too_large));
        case SystemError::Other:
            break;
    }
    return {};
}

// Why the operating system refused, when it said.
std::u16string Reason(const Failure& failure) {
    // This comes first because values of this category are WritingRefusal numbers; the steps below
    // would treat them as system errors. The brackets belong to the returned text, which lets
    // callers append it directly before their "。".
    if (failure.error.category() == WritingRefusalCategory()) {
        return u"（" + RefusalReason(static_cast<WritingRefusal>(failure.error.value())) + u"）";
    }
    if (const std::u16string reason = PlatformReason(failure.error); !reason.empty()) {
        return u"（" + reason + u"）";
    }
    if (failure.error) {
        // System error codes map onto the portable conditions of <cerrno> where
        // there is one; any other is named by the system's own number.
        const std::error_condition condition = failure.error.default_error_condition();
        // The mapping stays in the generic category only where a portable counterpart exists.
        // Otherwise the number shown is the original code's value, not the condition's.
        if (condition.category() == std::generic_category()) {
            return u"（" + SystemReason(condition.value()) + u"）";
        }
        return u"（システムエラー " + Number(failure.error.value()) + u"）";
    }
    // Reached only without an error code. The detail is UTF-8 text, and when it is empty too the
    // sentence simply has no reason.
    if (failure.detail.empty()) return u"";
    return u"（" + FromUtf8(failure.detail) + u"）";
}

// A name the system keeps for itself: a device's, or one whose last letter
// the system would drop (and so make a file of another name).
std::u16string ReservedNameText(const std::filesystem::path& name) {
    const std::u16string text = PathText(name);
    // The last letter is kept as a string so that an empty name gives an empty one; size() - 1
    // would wrap round there.
    const std::u16string last = text.empty() ? u"" : text.substr(text.size() - 1);
    // "report." is told that it ends in a full stop, "CON" goes on to the list of reserved names.
    // That second text is given for any other name too, so this function is only for names already
    // found to be reserved.
    if (last == u"." || last == u" ") {
        return QuotedPath(name) + u"は末尾が" + (last == u"." ? u"ピリオド" : u"空白") +
               u"なので、ファイル名やフォルダ名には使えません。";
    }
    return QuotedPath(name) +
           u"はシステムが予約している名前なので、ファイル名やフォルダ名には使えません"
           u"（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9）。";
}

// "X5.txt の 12 番目のレコード、3 番目の項目" when a record and an item apply,
// "X5.txt の 12 番目のレコード" when a record does, "X5.txt " otherwise, so
// that the particle following it reads right either way.
std::u16string Place(const Failure& failure) {
    // Record numbers count from 1, so 0 or less means that the failure concerns the file as a
    // whole. The space stands in for the one that a Japanese particle needs after a Latin file
    // name.
    if (failure.record <= 0) return PathText(failure.file) + u" ";
    return SourcePlaceText(PathText(failure.file), failure.record, failure.item);
}

// A value as a message quotes it.
std::u16string QuotedValue(const Failure& failure) {
    // The value is returned without quotation marks; the messages put 「」 round it themselves.
    return ShownValue(failure.value, failure.value_length);
}

// A source folder that cannot be used: the usual cause, that it is not
// there, in few words; a file where the folder should be and a path too long
// for the system each in their own, since "not found" would send the user
// looking for the wrong fault.
std::u16string DescribeMissingSourceFolder(const Failure& failure) {
    // Comparing with std::errc goes through the portable condition, so codes of the system's own
    // category match as well.
    if (failure.error == std::errc::not_a_directory) {
        return u"変換元" + Quoted(failure.file) + u"はフォルダではありません。";
    }
    if (failure.error == std::errc::filename_too_long) {
        return u"変換元フォルダのパス" + Quoted(failure.file) + u"が長すぎます。";
    }
    // No error at all counts as plainly missing, and the bracketed reason is then left out as it
    // would repeat the sentence. With permission_denied, "見つかりません" is followed by
    // "（アクセスが拒否されました）".
    const bool missing = !failure.error || failure.error == std::errc::no_such_file_or_directory;
    return u"変換元フォルダ" + Quoted(failure.file) + u"が見つかりません" +
           (missing ? u"" : Reason(failure)) + u"。";
}

// What stands at a source name instead of a file.
std::u16string WhatIsThere(std::filesystem::file_type found) {
    // Each result is a noun that fits between "ファイルではなく" and "なので". Character and block devices
    // share one word, and types without a case get the general one.
    switch (found) {
        case std::filesystem::file_type::directory:
            return u"フォルダ";
        case std::filesystem::file_type::fifo:
            return u"名前付きパイプ";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return u"デバイス";
        case std::filesystem::file_type::socket:
            return u"ソケット";
        case std::filesystem::file_type::symlink:
            return u"行き先のないシンボリックリンク";
        default:
            return u"ファイル以外のもの";
    }
}

}  // namespace

std::u16string DescribeFailure(const Failure& failure) {
    // There is no default, so kinds without a case leave the switch and get the last sentence of
    // the function.
    switch (failure.kind) {
        case FailureKind::SourceFolderMissing:
            return DescribeMissingSourceFolder(failure);
        case FailureKind::SourceUnreadable:
            return PathText(failure.file) + u" を読み込めません" + Reason(failure) + u"。";
        case FailureKind::SourceFolderUnreadable:
            return u"変換元フォルダ" + Quoted(failure.file) + u"の中を調べられません" +
                   Reason(failure) + u"。";
        case FailureKind::SourceNotFile:
            return u"変換元の" + Quoted(failure.file) + u"はファイルではなく" +
                   WhatIsThere(failure.found) + u"なので、読み込めません。";
        case FailureKind::TruncatedRecord:
            return Place(failure) + u"の途中でファイルが終わっています。";
        case FailureKind::TooManyRecords:
            return PathText(failure.file) + u" のレコードが " + GroupedNumber(kMaxRecords) +
                   u" 件を超えています。";
        case FailureKind::TooManyPoints:
            // For this kind `record` holds the total number of points, not the position of a
            // record, so Place must not be used on it.
            return u"X5.txt と X100.txt のレコード数の合計 " + Number(failure.record) + u" 件が " +
                   GroupedNumber(kMaxRecords) + u" 件を超えています。";
        case FailureKind::TooManyTitleItems:
            return PathText(failure.file) + u" の項目が " + Number(kMaxTitleItems) +
                   u" 個を超えています。";
        case FailureKind::NumberOutOfRange:
            // A number need not come from a file; without a path the sentence starts at the value
            // itself.
            if (failure.file.empty()) {
                return u"数値「" + QuotedValue(failure) + u"」が扱える範囲を超えています。";
            }
            return Place(failure) + u"の数値「" + QuotedValue(failure) +
                   u"」が扱える範囲を超えています。";
        case FailureKind::DestinationIsSource:
            return u"変換先ファイル" + Quoted(failure.file) +
                   u"は変換元のファイルなので、上書きできません。";
        case FailureKind::DestinationUnwritable:
            return u"変換先ファイル" + Quoted(failure.file) + u"に書き込めません" +
                   Reason(failure) + u"。";
        case FailureKind::DestinationIsOtherFile:
            return u"変換先ファイル" + Quoted(failure.file) +
                   u"は液状化判定ﾌｧｲﾙではないので、上書きしません。";
        case FailureKind::DestinationUnreadable:
            return u"変換先ファイル" + Quoted(failure.file) +
                   u"を読み込めないため、液状化判定ﾌｧｲﾙかどうか確かめられません" + Reason(failure) +
                   u"。";
        case FailureKind::ReservedName:
            // Only the last part of the path is named, so the complaint points at the name and not
            // at the folders above it.
            return ReservedNameText(failure.file.filename());
        case FailureKind::NameUnfitForWindows:
            return u"変換先ファイル名" + Quoted(failure.file.filename()) +
                   u"は Windows のファイル名に使えないため、書き出しません" +
                   u"（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 の名前と、" +
                   u"\\ / : * ? \" < > | や制御文字を含む名前）。";
        case FailureKind::FolderNotCreated:
            return u"フォルダ" + Quoted(failure.file) + u"を作成できません" + Reason(failure) +
                   u"。";
        case FailureKind::JudgementFileUnreadable:
            // A folder given in place of the file gets an instruction instead of a system reason.
            if (failure.error == std::errc::is_a_directory) {
                return Quoted(failure.file) + u"はフォルダです。液状化判定ﾌｧｲﾙを指定してください。";
            }
            return u"液状化判定ﾌｧｲﾙ" + Quoted(failure.file) + u"を読み込めません" +
                   Reason(failure) + u"。";
        case FailureKind::OutputIsShownFile:
            return u"出力先" + Quoted(failure.file) +
                   u"は表示する液状化判定ﾌｧｲﾙそのものなので、書き込みません。";
        case FailureKind::OutputIsOtherFile:
            return u"出力先" + Quoted(failure.file) +
                   u"は show が書き出した CSV や HTML ではないので、上書きしません。";
        case FailureKind::OutputUnreadable:
            return u"出力先" + Quoted(failure.file) +
                   u"を読み込めないため、上書きしてよいか確かめられません" + Reason(failure) +
                   u"。";
        case FailureKind::OutputUnwritable:
            return u"出力先" + Quoted(failure.file) + u"に書き込めません" + Reason(failure) + u"。";
        case FailureKind::RefusedByChecks:
            // The wrong values come first and the refusal after them. When the failure carries no
            // summary, the refusal stands alone.
            return (failure.refused ? ShortWrongValues(*failure.refused) : u"") +
                   StrictRefusalText(failure.file);
        case FailureKind::StandardOutputUnwritable:
            return u"標準出力に書き込めません" + Reason(failure) + u"。";
        case FailureKind::Unexpected:
            return u"予期しないエラーが起きたため、処理を中止しました" + Reason(failure) + u"。";
    }
    return u"変換中に不明なエラーが発生しました。";
}

std::u16string DescribeFailure(const Failure& failure, const ShowPath& show_path) {
    // With no function to call or no path to show, the failure is described as it is.
    if (!show_path || failure.file.empty()) return DescribeFailure(failure);
    // The caller's failure stays unchanged. Kinds that name only the last part of the path take it
    // from the replaced path, so what show_path returns has to keep the file's name at its end.
    Failure shown = failure;
    shown.file = PathFromText(show_path(failure.file));
    return DescribeFailure(shown);
}

}  // namespace kj
