#pragma once

// Texts as lists of their code page 932 character codes, and back. A code is
// a single byte's value, or first byte × 256 + second byte for a double-byte
// character (33,088 for 0x8140).

#include <string>
#include <string_view>

namespace kj {

// The codes of the characters of `text` in decimal, separated by ",": 'AB'
// gives "65,66", an empty text an empty text. A double-byte character is
// written as its positive code, so that CodesToText turns the list back into
// the same text. A character code page 932 cannot hold is written as 63, the
// code of the "?" that stands for it in the byte form.
std::u16string TextToCodes(std::u16string_view text);

// The characters whose codes a ","-separated list gives. Each item is read as
// a number from its start (the system's number reading; an empty item reads
// as 0, the code of NUL) and rounded to the nearest whole number, ties to the
// even one: "65,66" gives 'AB', "65," 'A' and NUL, an empty text one NUL. A
// double-byte code may be given as its positive code or as its 16-bit
// negative form (the code minus 65,536).
//
// A list holding a number that is no character's code (outside -32,768 to
// 65,535, a lead byte alone, bytes the code page does not read as one
// character) gives an empty text; any valid list gives at least one character.
std::u16string CodesToText(std::u16string_view text);

}  // namespace kj
