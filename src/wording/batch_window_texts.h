#pragma once

// What the window says of a batch: the question that starts one, the
// question about files of other programs, the rows' states and reasons, the
// count that shows its progress and the closing count, which is convert-all's
// own, told more where the window skipped sites convert-all never skips.

#include <cstddef>
#include <string>
#include <vector>

namespace kj {

// 「C:\現場」の 12 フォルダを「C:\判定」へまとめて変換しますか？ — the
// subfolders of one folder, or folders chosen in one folder.
std::u16string BatchQuestion(const std::u16string& parent, std::size_t folders,
                             const std::u16string& destination_folder);
// The same for folders chosen from several folders.
std::u16string ChosenFoldersBatchQuestion(std::size_t folders,
                                          const std::u16string& destination_folder);

// Asked once for all the destinations that are files of other programs.
std::u16string OtherFilesQuestion(std::size_t files);

// The clashes that keep a batch from starting, one to a line; past the
// tenth, how many more there are; then that nothing was written.
std::u16string ClashesRefusalText(const std::vector<std::u16string>& clashes);

// The batch dialog's title.
inline constexpr char16_t kBatchDialogTitle[] = u"まとめて変換";

// What a screen reader calls the dialog's list and its progress bar.
inline constexpr char16_t kBatchRowsName[] = u"フォルダごとの結果";
inline constexpr char16_t kBatchProgressName[] = u"変換の進み具合";

// Above the rows: where the files go.
std::u16string BatchHeadingText(const std::u16string& destination_folder);

// A row's state.
inline constexpr char16_t kRowWaiting[] = u"待機";
inline constexpr char16_t kRowConverting[] = u"変換中";
inline constexpr char16_t kRowDone[] = u"完了";
inline constexpr char16_t kRowFailed[] = u"失敗";
inline constexpr char16_t kRowSkipped[] = u"スキップ";

// Why a site was skipped, beside convert-all's folder without sources.
inline constexpr char16_t kSkippedOtherFile[] =
    u"変換先が液状化判定ﾌｧｲﾙでないため、上書きせずに飛ばしました。";
inline constexpr char16_t kSkippedStopped[] = u"中止したため変換していません。";

// While the batch stops, until the sites in hand have ended.
inline constexpr char16_t kBatchStopping[] =
    u"中止しています。変換中のフォルダが終わるまでお待ちください。";

// "12 / 40": the conversions ended of those to run.
std::u16string BatchCountText(std::size_t done, std::size_t total);

// What a window's batch did. `skipped` counts folders without sources, as
// convert-all's summary does; the others are the window's own.
struct BatchTally {
    std::size_t converted = 0;
    std::size_t failed = 0;
    std::size_t skipped = 0;
    std::size_t kept_other_files = 0;  // not replaced, as the user answered
    std::size_t stopped = 0;           // not begun when the batch was stopped
};
// convert-all's summary when only folders without sources were skipped; else
// the skipped counted by why.
std::u16string BatchSummaryText(const BatchTally& tally);
// The counts alone, "変換 2 件、失敗 1 件、スキップ 1 件。", for a line too
// narrow for the summary.
std::u16string BatchCountsText(const BatchTally& tally);

}  // namespace kj
