#include "platform/cp932.h"

#include "platform/cp932_tables.h"

namespace kj {
namespace {

constexpr char16_t kUnreadable = u'\uFFFD';
constexpr char kUnwritable = '?';

bool IsTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

int LeadRow(unsigned char lead) {
    return lead < 0xA0 ? lead - 0x81 : lead - 0xE0 + 0x1F;
}

// Writes the characters of `bytes` to `out`, which has room for one character a byte (no code
// is shorter than its character), and returns how many it wrote.
size_t Decode(std::string_view bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t written = 0;
    for (size_t i = 0; i < size;) {
        const unsigned char byte = in[i++];
        if (byte < 0x80) {
            out[written++] = byte;
            continue;
        }
        const char16_t single = cp932_tables::kHighBytes[byte - 0x80];
        if (single != cp932_tables::kLeadByte) {
            out[written++] = single;
        } else if (i < size && IsTrailByte(in[i])) {
            out[written++] = cp932_tables::kDoubleBytes[LeadRow(byte)][in[i++] - 0x40];
        } else {
            // A lead byte at the end, or before a byte that cannot follow it: that byte is
            // read on its own, so that one broken code does not swallow an ordinary character.
            out[written++] = kUnreadable;
        }
    }
    return written;
}

bool IsAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (char b : bytes) any |= static_cast<unsigned char>(b);
    return any < 0x80;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

}  // namespace

std::u16string DecodeCp932(std::string_view bytes) {
    // Source items are mostly short numbers: bytes below 0x80 stand for themselves.
    if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
    std::u16string text(bytes.size(), u'\0');
    text.resize(Decode(bytes, text.data()));
    return text;
}

std::string EncodeCp932(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');  // at most two bytes a character
    size_t written = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            bytes[written++] = static_cast<char>(c);
            continue;
        }
        // A character beyond U+FFFF is one character the code page cannot hold, not two.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
        const std::uint16_t code =
            cp932_tables::kCodes[cp932_tables::kCodeBlocks[c >> 8]][c & 0xFF];
        if (code == 0) {
            bytes[written++] = kUnwritable;
        } else if (code < 0x100) {
            bytes[written++] = static_cast<char>(code);
        } else {
            bytes[written++] = static_cast<char>(code >> 8);
            bytes[written++] = static_cast<char>(code & 0xFF);
        }
    }
    bytes.resize(written);
    return bytes;
}

}  // namespace kj
