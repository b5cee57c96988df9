#pragma once

// The tables of code page 932, made at build time from Microsoft's best-fit table by
// cp932_tables.cmake.

#include <cstdint>

namespace kj::cp932_tables {

// In kHighBytes: the byte starts a double-byte code.
inline constexpr char16_t kLeadByte = u'\0';

// The characters of the bytes 0x80 to 0xFF read alone, or kLeadByte.
extern const char16_t kHighBytes[128];

// The characters of the double-byte codes, a row per lead byte (0x81 to 0x9F, then 0xE0 to
// 0xFC) and a column per trail byte from 0x40 to 0xFC; U+FFFD where the code has no character.
inline constexpr int kLeadBytes = 60;
inline constexpr int kTrailBytes = 0xFD - 0x40;
extern const char16_t kDoubleBytes[kLeadBytes][kTrailBytes];

// The code written for a character c is kCodes[kCodeBlocks[c >> 8]][c & 0xFF]: one byte below
// 0x100, else the lead byte and the trail byte; 0 for a character the code page cannot hold
// (and for U+0000, whose byte is 0: the codec writes characters below 0x80 without the table).
extern const std::uint8_t kCodeBlocks[256];
extern const std::uint16_t kCodes[][256];

}  // namespace kj::cp932_tables
