/*
 * Builds the sentences a batch conversion reports: three kinds of clash between destinations, the
 * progress and the counts. The functions are pure: each puts its arguments into fixed Japanese
 * text and returns a new string, so nothing is shared and no order of calls matters.
 * BatchCountsPart is the common stem, which BatchSummaryText closes here and the window's texts
 * close in their own ways.
 */
#include "wording/batch_texts.h"

#include "wording/message_format.h"

namespace kj {
namespace {

// Nothing is put between the paths, so only the quoting that QuotedPath adds keeps neighbours
// apart. An empty list gives an empty string.
std::u16string QuotedPaths(const std::vector<std::filesystem::path>& paths) {
    std::u16string text;
    for (const auto& path : paths) text += QuotedPath(path);
    return text;
}

}  // namespace

std::u16string SameDestinationText(const std::vector<std::filesystem::path>& folders,
                                   const std::u16string& destination) {
    return u"フォルダ " + QuotedPaths(folders) + u" の変換先が同じファイル" + Quoted(destination) +
           u"になります（大文字と小文字を区別しない場所では一つのファイルです）。";
}

std::u16string DestinationIsFolderText(const std::filesystem::path& folder,
                                       const std::u16string& destination,
                                       const std::filesystem::path& converted_folder) {
    return u"フォルダ " + QuotedPath(folder) + u" の変換先" + Quoted(destination) +
           u"は、変換するフォルダ " + QuotedPath(converted_folder) + u" です。";
}

std::u16string DestinationIsSourceText(const std::vector<std::filesystem::path>& folders,
                                       const std::u16string& destination) {
    return u"変換先" + Quoted(destination) + u"はフォルダ " + QuotedPaths(folders) +
           u" の変換元ファイルです。";
}

std::u16string BatchProgressText(std::size_t done, std::size_t total) {
    return u"変換中 " + Count(done) + u" / " + Count(total) + u" フォルダ";
}

std::u16string BatchCountsPart(std::size_t converted, std::size_t failed, std::size_t skipped) {
    return u"変換 " + Count(converted) + u" 件、失敗 " + Count(failed) + u" 件、スキップ " +
           Count(skipped) + u" 件";
}

std::u16string BatchSummaryText(std::size_t converted, std::size_t failed, std::size_t skipped) {
    return BatchCountsPart(converted, failed, skipped) + u"（変換元ファイルのないフォルダ）。";
}

}  // namespace kj
