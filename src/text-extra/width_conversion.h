#pragma once

// Half-width and full-width forms of digits, capital letters and katakana.

#include <string>
#include <string_view>

namespace kj {

// Half-width digits, capital letters and katakana (ｦ to ﾝ) become full-width,
// each character alone: a half-width voiced mark stays as it is. The signs
// ":" to "@" between digits and letters stay as they are.
std::u16string ToFullWidth(std::u16string_view text);

// Full-width digits, capital letters and katakana (ァ to ン) become half-width;
// a voiced or semi-voiced letter becomes the letter and its half-width mark.
// Letters without a half-width form (ヮ, ヰ, ヱ) and the signs '：' to '＠'
// stay as they are.
std::u16string ToHalfWidth(std::u16string_view text);

}  // namespace kj
