#pragma once

// The character-count library: counts one character in a code page 932 byte
// string. It has a plain C interface so that the rest of the system depends on
// nothing but this routine.

#include <cstdint>

extern "C" {

// How many times the first character of `character` occurs in `text`. Both are
// code page 932 byte strings ended by a zero byte; neither is changed.
//
// Both strings are walked in whole characters: a lead byte (0x81-0x9F,
// 0xE0-0xFC) takes the byte after it as its trail byte, so the 0x5C that ends
// '表' (0x95 0x5C) or 'ソ' (0x83 0x5C) is never counted as "\". A lead byte
// directly before the terminating zero stands alone as a one-byte character.
//
// `character` may hold a double-byte character; that two-byte character is
// counted. Bytes after its first character are ignored. An empty `character`,
// or a null pointer for either argument, gives 0. A count beyond the range of
// the result gives its largest value.
std::int32_t InCount(const char* text, const char* character);
}
