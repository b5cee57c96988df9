#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "dialogs/message_boxes.h"
#include "platform/drives.h"

namespace kj {

inline constexpr char16_t kDriveRuleMessage[] =
    u"規定値のドライブ名が正しくありません。ドライブ名は１文字のアルファベットと \":\" "
    u"でなければいけません。  例 \"C:\", \"D:\"...";

// Checks a path text and rewrites it in place into its normalised form (ends
// with "\"). Shows the drive-rule message itself; makes the path's drive the
// current drive.
bool ValidateFolderPath(std::u16string& path, Drives& drives, MessageBoxes& boxes);

// Opens and closes the file named by the path text; creates it empty when it
// does not exist, never changes an existing one. No message.
bool IsValidFileName(std::u16string_view path, const Drives& drives);

// What IsValidFileName found, for a caller that has to take back the empty
// file when its run does not finish.
struct ProbedFile {
    bool valid = false;              // the file could be opened and closed
    bool created = false;            // the probe made it, empty
    std::filesystem::path native{};  // the file probed, when the path named one
};
ProbedFile ProbeFileName(std::u16string_view path, const Drives& drives);

}  // namespace kj
