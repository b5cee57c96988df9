#include "output/number_field.h"

namespace kj {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e';
}

}  // namespace

std::optional<std::size_t> NumberFieldFault(std::string_view field) {
    std::size_t at = 0;
    const std::size_t end = field.find_last_not_of(' ') + 1;  // 0 for a blank field
    while (at < end && field[at] == ' ') ++at;
    // A sign stands first, or after the zeros that fill the integer places
    // when a negative value's text is laid into them.
    const std::size_t first = at;
    bool digits = false;
    while (at < end && field[at] == '0') {
        digits = true;
        ++at;
    }
    if (at < end && IsSign(field[at])) ++at;
    bool point = false;
    bool exponent = false;
    bool mantissa = false;  // a digit beyond the filling zeros, before any exponent
    for (; at < end; ++at) {
        const char c = field[at];
        if (IsDigit(c)) {
            digits = true;
            mantissa = mantissa || !exponent;
            continue;
        }
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // The field may end on the letter, or on its sign, where the fraction
        // places cut an exponent form short.
        if (IsExponentLetter(c) && !exponent && mantissa && IsDigit(field[at - 1])) {
            exponent = true;
            if (at + 1 < end && IsSign(field[at + 1])) ++at;
            continue;
        }
        return at;
    }
    if (first < end && !digits) return first;
    return std::nullopt;
}

}  // namespace kj
