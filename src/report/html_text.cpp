/*
 * Prepares text and numbers for markup: Escaped makes control characters visible, converts to
 * UTF-8 and then replaces the five special characters, while Coordinate prints short decimal
 * numbers.
 */
#include "report/html_text.h"

#include <charconv>
#include <cmath>

#include "platform/utf8.h"
#include "text/visible_text.h"

namespace kj::report {

std::string Escaped(std::u16string_view text) {
    const std::string utf8 = ToUtf8(VisibleText(text, LineBreaks::Kept));
    std::string escaped;
    escaped.reserve(utf8.size());
    // Going byte by byte works because UTF-8 uses only bytes above 0x7F for characters outside
    // ASCII.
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
    // 12.504 becomes 12.5 here, is printed as "12.50" and ends as "12.5"; -0.001 becomes zero.
    value = std::round(value * 100) / 100;
    if (value == 0) value = 0;  // no "-0"
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string coordinate(text, result.ptr);
    while (coordinate.back() == '0') coordinate.pop_back();
    // The point has stopped the loop above, so "100.00" is now "100." and keeps its whole zeros.
    if (coordinate.back() == '.') coordinate.pop_back();
    return coordinate;
}

}  // namespace kj::report
