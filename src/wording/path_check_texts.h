#pragma once

// What the folder path check says itself: the drive rule, shown when a path
// text does not begin with a drive name.

namespace kj {

inline constexpr char16_t kDriveRuleMessage[] =
    u"規定値のドライブ名が正しくありません。ドライブ名は１文字のアルファベットと \":\" "
    u"でなければいけません。  例 \"C:\", \"D:\"...";

}  // namespace kj
