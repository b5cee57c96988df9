#pragma once

// Blanks to TAB characters and back. Tab stops lie at columns 0, tabWidth,
// 2 × tabWidth, ..., columns counted in characters from 0 (a double-byte
// character takes one column).

#include <string>
#include <string_view>

namespace kj {

// Each run of `tabWidth` blanks is replaced, from its start up to the next tab
// stop, by one TAB; the blanks after that stop stay unless they form a further
// full run, and shorter runs are never touched. With `tabWidth` 4, 'ab' and 6
// blanks and 'cd' gives 'ab', 2 TABs, 'cd'; 'abc' and 4 blanks and 'd' gives
// 'abc', a TAB, 3 blanks, 'd'. A `tabWidth` below 1 gives `text` unchanged.
std::u16string SpacesToTabs(std::u16string_view text, int tabWidth);

// Every TAB becomes the blanks up to the next tab stop (at least one). The
// TABs are counted by InCount first; a text without TAB comes back unchanged,
// NUL characters and all, while a text holding a TAB comes back cut before its
// first NUL. A `tabWidth` below 1 gives `text` unchanged.
std::u16string TabsToSpaces(std::u16string_view text, int tabWidth);

}  // namespace kj
