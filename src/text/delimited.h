#pragma once

// Counting and splitting texts at delimiter characters.

#include <string>
#include <string_view>
#include <vector>

namespace kj {

// For each character of `chars`, the number of times it occurs in `text`
// (counted by InCount, in whole characters), summed. An empty `chars` gives 0.
//
// The count agrees with the cuts SplitByChar makes for the same characters,
// also where the byte form would mislead: a trail byte 0x5C ('表', 'ソ') is no
// "\", a character code page 932 cannot hold (its byte form is "?") is neither
// a "?" nor lost, and a NUL does not end the text.
int CountChar(std::u16string_view text, std::u16string_view chars);

// Cuts `text` at every character found in `delimiters`: the text before the
// first delimiter goes to entry 1 of `pieces`, the text between the first and
// second to entry 2, ..., the text after the last to entry n + 1 (empty when
// the text ends with a delimiter). Entry 0 and entries after n + 1 are left as
// they were; a table with fewer than n + 2 entries is first enlarged.
void SplitByChar(std::u16string_view text, std::u16string_view delimiters,
                 std::vector<std::u16string>& pieces);

}  // namespace kj
