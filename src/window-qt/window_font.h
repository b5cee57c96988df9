#pragma once

#include <QFont>

namespace kj {

inline constexpr double kWindowFontPoints = 13.5;

// The window's Japanese font at 13.5 points: a Gothic face that holds
// half-width katakana, with the fallbacks Qt knows when it is missing.
QFont WindowFont();

}  // namespace kj
