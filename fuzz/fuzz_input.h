#pragma once

// Turning fuzz bytes into the texts the routines take.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kj::fuzz {

// Bytes read as characters: each byte one character (0x00-0xFF), so digits,
// signs and blanks are easy to reach; a 0xFF byte instead takes the two bytes
// after it as one character of any code (low byte first), which reaches wide
// and full-width characters as well.
inline std::u16string Widen(std::string_view bytes) {
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0xFF && i + 2 < bytes.size()) {
            const auto low = static_cast<unsigned char>(bytes[i + 1]);
            const auto high = static_cast<unsigned char>(bytes[i + 2]);
            text += static_cast<char16_t>(low | (high << 8));
            i += 2;
        } else {
            text += static_cast<char16_t>(byte);
        }
    }
    return text;
}

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kj::fuzz
