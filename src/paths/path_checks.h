#pragma once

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

}  // namespace kj
