#pragma once

// The window's own questions and refusals that name a file or folder, and
// the kinds of its lists that a screen reader says.

#include <string>

namespace kj {

// Asked before a file that is not a judgement file is replaced; `file` as the
// window shows it.
std::u16string NotJudgementFileQuestion(const std::u16string& file);

// Refuses a folder whose name holds "\", which a path text would read as two
// folders; `name` is the folder's own name.
std::u16string BackslashInFolderName(const std::u16string& name);

// What each list of a frame holds, told after its name (the frame's caption).
inline constexpr char16_t kFolderListKind[] = u"フォルダの一覧";
inline constexpr char16_t kDriveListKind[] = u"ドライブの一覧";
inline constexpr char16_t kFileListKind[] = u"ファイルの一覧";

}  // namespace kj
