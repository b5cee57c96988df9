#include "report/html_text.h"

#include <charconv>
#include <cmath>

#include "platform/utf8.h"

namespace kj::report {

namespace {

// Control characters mean nothing on a page, and most may not stand in HTML
// at all: shown the way the terminal shows them ("^[" for ESC, "^?" for
// DEL), the C1 controls, which have no such form, as U+FFFD. TAB, CR and
// LF are white space to a browser and stay.
std::u16string Visible(std::u16string_view text) {
    std::u16string visible;
    for (const char16_t c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            visible += c;
        } else if (c < 0x20 || c == 0x7F) {
            visible += u'^';
            visible += static_cast<char16_t>(c ^ 0x40);
        } else if (c >= 0x80 && c < 0xA0) {
            visible += u'\uFFFD';
        } else {
            visible += c;
        }
    }
    return visible;
}

}  // namespace

std::string Escaped(std::u16string_view text) {
    const std::string utf8 = ToUtf8(Visible(text));
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Coordinate(double value) {
    value = std::round(value * 100) / 100;
    if (value == 0) value = 0;  // no "-0"
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string coordinate(text, result.ptr);
    while (coordinate.back() == '0') coordinate.pop_back();
    if (coordinate.back() == '.') coordinate.pop_back();
    return coordinate;
}

}  // namespace kj::report
