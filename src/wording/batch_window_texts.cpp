/*
 * Words the window's side of a batch: the questions before it, the refusal when destinations
 * clash, and the counts during and after it. The two batch questions share one ending through
 * AskToConvert, and both closing texts take their figures from a BatchTally through Counts. The
 * summary falls back on the three-count overload when the window itself skipped nothing.
 */
#include "wording/batch_window_texts.h"

#include "wording/batch_texts.h"
#include "wording/message_format.h"

namespace kj {
namespace {

// A box shows this many clashes; the rest are counted.
constexpr std::size_t kClashesShown = 10;

std::u16string AskToConvert(std::u16string what, const std::u16string& destination_folder) {
    return what + u"を" + Quoted(destination_folder) + u"へまとめて変換しますか？";
}

// "変換 2 件、失敗 1 件、スキップ 4 件", every skipped counted.
std::u16string Counts(const BatchTally& tally) {
    return BatchCountsPart(tally.converted, tally.failed,
                           tally.skipped + tally.kept_other_files + tally.stopped);
}

}  // namespace

std::u16string BatchQuestion(const std::u16string& parent, std::size_t folders,
                             const std::u16string& destination_folder) {
    return AskToConvert(Quoted(parent) + u"の " + Count(folders) + u" フォルダ",
                        destination_folder);
}

std::u16string ChosenFoldersBatchQuestion(std::size_t folders,
                                          const std::u16string& destination_folder) {
    return AskToConvert(u"選んだ " + Count(folders) + u" フォルダ", destination_folder);
}

std::u16string OtherFilesQuestion(std::size_t files) {
    return Count(files) + u" 件のファイルは液状化判定ﾌｧｲﾙではありません。上書きしますか？";
}

std::u16string ClashesRefusalText(const std::vector<std::u16string>& clashes) {
    std::u16string text;
    // With 12 clashes ten lines are written and the rest become "ほか 2 件". The subtraction below is
    // unsigned, so it must stay behind its size check.
    for (std::size_t i = 0; i < clashes.size() && i < kClashesShown; ++i)
        text += clashes[i] + u"\n";
    if (clashes.size() > kClashesShown) {
        text += u"ほか " + Count(clashes.size() - kClashesShown) + u" 件の変換先も重なります。\n";
    }
    return text + kClashRefusal;
}

std::u16string BatchHeadingText(const std::u16string& destination_folder) {
    return u"変換先：" + destination_folder;
}

std::u16string BatchCountText(std::size_t done, std::size_t total) {
    return Count(done) + u" / " + Count(total);
}

std::u16string BatchCountsText(const BatchTally& tally) {
    return Counts(tally) + u"。";
}

std::u16string BatchSummaryText(const BatchTally& tally) {
    const std::size_t window_skips = tally.kept_other_files + tally.stopped;
    // Without skips of the window's own, the wording is exactly convert-all's.
    if (window_skips == 0) return BatchSummaryText(tally.converted, tally.failed, tally.skipped);
    std::u16string why;
    const auto add = [&why](std::size_t count, const char16_t* reason) {
        // Reasons with a zero count are left out, so those listed add up to the skipped figure:
        // skipped 1, kept 2, stopped 0 gives "スキップ 3 件" with reasons of 1 and 2.
        if (count == 0) return;
        if (!why.empty()) why += u"、";
        why += reason + (u" " + Count(count) + u" 件");
    };
    add(tally.skipped, u"変換元ファイルのないフォルダ");
    add(tally.kept_other_files, u"上書きしなかった変換先");
    add(tally.stopped, u"中止で変換しなかったフォルダ");
    return Counts(tally) + u"（" + why + u"）。";
}

}  // namespace kj
