#pragma once

// What convert-all says of a batch: why it writes nothing when destinations
// clash, the folders it passes over, its progress and its closing count.
// Folders are named as the parent folder holds them, files as the caller
// shows them.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kj {

// Two or more folders would write the same file (or files a case-blind
// place cannot tell apart).
std::u16string SameDestinationText(const std::vector<std::filesystem::path>& folders,
                                   const std::u16string& destination);

// A folder's file would stand where another folder to convert is.
std::u16string DestinationIsFolderText(const std::filesystem::path& folder,
                                       const std::u16string& destination,
                                       const std::filesystem::path& converted_folder);

// A file would be written over a source file of the folders.
std::u16string DestinationIsSourceText(const std::vector<std::filesystem::path>& folders,
                                       const std::u16string& destination);

// The closing lines of a batch that wrote nothing.
inline constexpr char16_t kClashRefusal[] = u"変換先が重なるため、何も書き出していません。";
inline constexpr char16_t kOtherFilesRefusal[] =
    u"液状化判定ﾌｧｲﾙでないファイルを上書きしないよう、何も書き出していません。";

// What follows the folder's name on the line of a folder without sources.
inline constexpr char16_t kSkippedNoSources[] = u"変換元ファイルがないため飛ばしました。";

// "変換中 12 / 400 フォルダ".
std::u16string BatchProgressText(std::size_t done, std::size_t total);

// "変換 2 件、失敗 1 件、スキップ 4 件": how every count of a batch begins.
std::u16string BatchCountsPart(std::size_t converted, std::size_t failed, std::size_t skipped);

// The count after the folders' lines.
std::u16string BatchSummaryText(std::size_t converted, std::size_t failed, std::size_t skipped);

}  // namespace kj
