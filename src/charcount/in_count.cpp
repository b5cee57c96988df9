#include "charcount/in_count.h"

#include <algorithm>
#include <limits>

namespace {

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Bytes in the character that starts at `bytes`: 2 for a lead byte with a
// trail byte after it, 1 otherwise (also for a lead byte just before the end).
int CharacterLength(const unsigned char* bytes) {
    return IsLeadByte(bytes[0]) && bytes[1] != 0 ? 2 : 1;
}

bool SameCharacter(const unsigned char* a, int a_length, const unsigned char* b, int b_length) {
    return a_length == b_length && a[0] == b[0] && (a_length == 1 || a[1] == b[1]);
}

}  // namespace

extern "C" std::int32_t InCount(const char* text, const char* character) {
    if (text == nullptr || character == nullptr || character[0] == 0) return 0;
    const auto* sought = reinterpret_cast<const unsigned char*>(character);
    const int sought_length = CharacterLength(sought);
    std::int64_t count = 0;
    for (const auto* at = reinterpret_cast<const unsigned char*>(text); *at != 0;) {
        const int length = CharacterLength(at);
        if (SameCharacter(at, length, sought, sought_length)) ++count;
        at += length;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}
