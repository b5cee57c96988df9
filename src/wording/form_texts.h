#pragma once

// The window's own questions and refusals that name a file or folder.

#include <string>

namespace kj {

// Asked before a file that is not a judgement file is replaced; `file` as the
// window shows it.
std::u16string NotJudgementFileQuestion(const std::u16string& file);

// Refuses a folder whose name holds "\", which a path text would read as two
// folders; `name` is the folder's own name.
std::u16string BackslashInFolderName(const std::u16string& name);

}  // namespace kj
