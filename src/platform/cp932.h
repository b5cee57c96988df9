#pragma once

// Code page 932 as Windows maps it: the only way bytes become the system's
// text and back. Text is UTF-16, one element per character.

#include <string>
#include <string_view>

namespace kj {

// Decodes code page 932 bytes. A byte sequence the code page does not define
// becomes U+FFFD; a lone lead byte at the end as well, and a lead byte before a
// byte that cannot follow it, which is then read on its own.
std::u16string DecodeCp932(std::string_view bytes);

// Encodes text as code page 932, with the bytes Windows writes for each
// character. A character the code page cannot hold becomes "?", never a
// look-alike (a yen sign is not written as a backslash).
std::string EncodeCp932(std::u16string_view text);

}  // namespace kj
