#pragma once

// The program's name as the title of its windows' boxes.

namespace kj {

// Shown by every box that names no title of its own.
inline constexpr char16_t kApplicationTitle[] = u"Kalvor V4 -> 液状化判定ﾌｧｲﾙ";

}  // namespace kj
