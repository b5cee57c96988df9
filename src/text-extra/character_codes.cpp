/*
 * Converts between text and comma-separated decimal lists of code page 932 codes. TextToCodes
 * encodes one UTF-16 unit at a time; CodesToText parses, rounds, checks and decodes one item at a
 * time. Both use the same packing of two bytes into one number, which lets a written list be read
 * back.
 */
#include "text-extra/character_codes.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/cp932.h"
#include "text/number_reading.h"

namespace kj {
namespace {

bool IsLeadByte(unsigned code) {
    return (code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC);
}

unsigned CharacterCode(char16_t c) {
    const std::string bytes = EncodeCp932(std::u16string_view(&c, 1));
    if (bytes.empty()) return '?';
    // The unsigned cast keeps bytes from 0x80 up positive where char is signed: 0x81 0x40 gives
    // 129 * 256 + 64 = 33088.
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return first;
    return first * 256u + static_cast<unsigned char>(bytes[1]);
}

double RoundHalfToEven(double value) {
    // std::round takes halves away from zero, so an exact half is rounded at half size and
    // doubled: 2.5 gives 1.25, 1, then 2.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

// The character whose code the number is, if there is one.
std::optional<char16_t> CharacterForCode(const NumberReading& reading) {
    if (reading.overflow) return std::nullopt;
    const double rounded = RoundHalfToEven(reading.value);
    // Must precede the cast to int, which is undefined for values out of range; the negated form
    // also rejects NaN.
    if (!(rounded >= -32768.0 && rounded <= 65535.0)) return std::nullopt;
    const int signed_code = static_cast<int>(rounded);
    const unsigned code =
        static_cast<unsigned>(signed_code < 0 ? signed_code + 65536 : signed_code);
    std::string bytes;
    if (code > 0xFF) {
        if (!IsLeadByte(code >> 8)) return std::nullopt;
        bytes += static_cast<char>(code >> 8);
    }
    bytes += static_cast<char>(code & 0xFF);
    const std::u16string decoded = DecodeCp932(bytes);
    if (decoded.size() != 1 || decoded[0] == u'\uFFFD') return std::nullopt;
    return decoded[0];
}

}  // namespace

std::u16string TextToCodes(std::u16string_view text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) result += u',';
        for (char digit : std::to_string(CharacterCode(text[i])))
            result += static_cast<char16_t>(digit);
    }
    return result;
}

std::u16string CodesToText(std::u16string_view text) {
    std::u16string result;
    std::size_t start = 0;  // where the next item begins
    for (;;) {
        // ReadNumber gets the whole rest of the list, so it has to stop at the comma itself.
        const std::optional<char16_t> character = CharacterForCode(ReadNumber(text.substr(start)));
        if (!character) return {};
        result += *character;
        const std::size_t comma = text.find(u',', start);
        if (comma == std::u16string_view::npos) return result;
        start = comma + 1;
    }
}

}  // namespace kj
