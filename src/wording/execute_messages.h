#pragma once

// The Execute command's own boxes: the path it refuses, the file name it
// misses and the folder it offers to make.

namespace kj {

inline constexpr char16_t kPathNotCorrect[] = u"指定されたパスは正しくありません。";
inline constexpr char16_t kNoFileNameSelected[] = u"変換先ファイル名が選択されていません。";
inline constexpr char16_t kFileNameNotCorrect[] = u"指定されたファイル名は正しくありません。";
inline constexpr char16_t kCreateFolderQuestion[] = u"フォルダがありません。新規作成しますか？";

}  // namespace kj
