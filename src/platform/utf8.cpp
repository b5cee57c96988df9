/*
 * Converts between UTF-16 and UTF-8 without a library. Each direction reads one code point at a
 * time, turns what is ill-formed into U+FFFD, and passes the result to an append helper for the
 * other form. Decoding UTF-8 relies on a table of lead bytes, so overlong forms and surrogates are
 * refused at the second byte or earlier.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace kj {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Picks the shortest form, from one byte to four. U+20AC takes three: E2 82 AC. The code must be
// no surrogate and at most U+10FFFF, which both callers' checks ensure.
void AppendUtf8(std::string& bytes, char32_t code) {
    auto byte = [](char32_t value) { return static_cast<char>(static_cast<unsigned char>(value)); };
    if (code < 0x80) {
        bytes += byte(code);
    } else if (code < 0x800) {
        bytes += byte(0xC0 | (code >> 6));
        bytes += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += byte(0xE0 | (code >> 12));
        bytes += byte(0x80 | ((code >> 6) & 0x3F));
        bytes += byte(0x80 | (code & 0x3F));
    } else {
        bytes += byte(0xF0 | (code >> 18));
        bytes += byte(0x80 | ((code >> 12) & 0x3F));
        bytes += byte(0x80 | ((code >> 6) & 0x3F));
        bytes += byte(0x80 | (code & 0x3F));
    }
}

void AppendUtf16(std::u16string& text, char32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    // The 20 bits left are split into two halves of ten: U+1F600 leaves 0xF600, which gives D83D
    // and DE00.
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

// How a well-formed sequence that starts with `lead` goes on: its length and
// the range of its second byte (the later ones are 0x80-0xBF); length 0 for
// a byte that starts none.
struct SequenceShape {
    int length;
    unsigned char second_low;
    unsigned char second_high;
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    // Continuation bytes start nothing, and C0 and C1 could only start overlong forms of ASCII.
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    // A second byte below A0 would spell a code under U+0800, which has a shorter form.
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};  // no surrogates
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    // Below 90 the code would be under U+10000 and fit in three bytes.
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0, 0, 0};
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Stepping i past the low half keeps the loop from meeting it again as a lone
            // surrogate.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = kReplacement;
        }
        AppendUtf8(bytes, code);
    }
    return bytes;
}

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        const SequenceShape shape = ShapeOf(lead);
        if (shape.length == 1) {
            text += static_cast<char16_t>(lead);
            continue;
        }
        if (shape.length == 0) {
            AppendUtf16(text, kReplacement);
            continue;
        }
        // The lead byte's payload bits, then six bits from each byte that
        // fits; a byte that does not fit ends the part, and starts afresh.
        char32_t code = lead & (0x7F >> shape.length);
        int taken = 1;
        for (; taken < shape.length && i < bytes.size(); ++taken) {
            const auto next = static_cast<unsigned char>(bytes[i]);
            const unsigned char low = taken == 1 ? shape.second_low : 0x80;
            const unsigned char high = taken == 1 ? shape.second_high : 0xBF;
            // The byte is left unread, so E2 82 41 gives one U+FFFD and then "A", while ED A0 80
            // gives three U+FFFD.
            if (next < low || next > high) break;
            code = (code << 6) | (next & 0x3F);
            ++i;
        }
        // Input that ends inside a sequence also leaves taken short, and gives one U+FFFD.
        AppendUtf16(text, taken == shape.length ? code : kReplacement);
    }
    return text;
}

}  // namespace kj
