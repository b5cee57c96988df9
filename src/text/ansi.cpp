/*
 * Encodes the text to code page 932, works on the bytes and decodes the selection. The left, right
 * and mid cuts share one clipping helper that takes a 0-based offset, so 1-based starts lose one
 * first.
 */
#include "text/ansi.h"

#include <algorithm>
#include <cstddef>

#include "platform/cp932.h"

namespace kj {
namespace {

// Bytes [first, first + count) of the byte form, clipped to its end, decoded.
std::u16string DecodeBytes(std::u16string_view text, int first, int count) {
    const std::string bytes = EncodeCp932(text);
    const std::size_t from = static_cast<std::size_t>(std::max(first, 0));
    // Must precede the cast and substr: a negative count would turn huge, and substr throws for an
    // offset past the end.
    if (count <= 0 || from >= bytes.size()) return {};
    return DecodeCp932(std::string_view(bytes).substr(from, static_cast<std::size_t>(count)));
}

}  // namespace

int AnsiByteLen(std::u16string_view text) {
    return static_cast<int>(EncodeCp932(text).size());
}

std::u16string AnsiLeft(std::u16string_view text, int count) {
    return DecodeBytes(text, 0, count);
}

std::u16string AnsiRight(std::u16string_view text, int count) {
    const int length = AnsiByteLen(text);
    // Clamped so the offset stays at 0 or above: 10 bytes asked of 4 take all 4.
    const int taken = std::min(std::max(count, 0), length);
    return DecodeBytes(text, length - taken, taken);
}

std::u16string AnsiMid(std::u16string_view text, int start, int length) {
    return DecodeBytes(text, std::max(start, 1) - 1, length);
}

std::u16string AnsiMidToEnd(std::u16string_view text, int start) {
    const std::string bytes = EncodeCp932(text);
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (from >= bytes.size()) return {};
    return DecodeCp932(std::string_view(bytes).substr(from));
}

int AnsiInStr(std::u16string_view text, std::u16string_view sought) {
    const std::string bytes = EncodeCp932(text);
    // Without this, an empty `sought` would be found at offset 0 and give 1.
    if (bytes.empty()) return 0;
    const std::size_t found = bytes.find(EncodeCp932(sought));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace kj
