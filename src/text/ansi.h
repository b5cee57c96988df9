#pragma once

// Measuring, cutting and searching a text by the bytes of its code page 932
// form. Positions are 1-based byte positions.

#include <string>
#include <string_view>

namespace kj {

// `length` bytes from byte `start`, converted back to a text.
std::u16string AnsiMid(std::u16string_view text, int start, int length);

}  // namespace kj
