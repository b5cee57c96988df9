#pragma once

// Counting, splitting and rearranging texts at delimiter characters.

#include <string>
#include <string_view>
#include <vector>

namespace kj {

// For each character of `chars`, the number of times it occurs in `text`
// (counted by InCount, in whole characters), summed.
int CountChar(std::u16string_view text, std::u16string_view chars);

// Cuts `text` at every character found in `delimiters`; pieces go to entries
// 1, 2, ... of `pieces` (entry 0 unused).
void SplitByChar(std::u16string_view text, std::u16string_view delimiters,
                 std::vector<std::u16string>& pieces);

}  // namespace kj
