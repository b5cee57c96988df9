#pragma once

// Measuring, cutting and searching a text by the bytes of its code page 932
// form. Positions are 1-based byte positions. A cut may fall inside a
// double-byte character; the bytes selected are decoded exactly as they stand.
// A count or length below 0 selects nothing; a start below 1 counts from byte 1.

#include <string>
#include <string_view>

namespace kj {

// Number of bytes in the code page 932 form of the text.
int AnsiByteLen(std::u16string_view text);

// The first `count` bytes, converted back to a text.
std::u16string AnsiLeft(std::u16string_view text, int count);

// The last `count` bytes, converted back to a text.
std::u16string AnsiRight(std::u16string_view text, int count);

// `length` bytes from byte `start`, converted back to a text.
std::u16string AnsiMid(std::u16string_view text, int start, int length);

// The bytes from byte `start` to the end, converted back to a text.
std::u16string AnsiMidToEnd(std::u16string_view text, int start);

// Byte position of the first occurrence of the bytes of `sought` within the
// bytes of `text`, compared exactly; 0 when it does not occur. A match may
// begin on the second byte of a double-byte character.
int AnsiInStr(std::u16string_view text, std::u16string_view sought);

}  // namespace kj
