/*
 * Writes a double in positional decimal form. ToDecimal rounds the magnitude and splits it into
 * digits and a power of ten; WriteGeneralNumber places the point by comparing that power with the
 * digit count.
 */
#include "text/general_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kj {
namespace {

struct Decimal {
    std::string digits;  // significant digits without trailing zeros, first one not 0
    int exponent = 0;    // power of ten of the first digit
};

// The rounding itself is std::to_chars's: shortest correct digits in scientific form.
Decimal ToDecimal(double magnitude, int significant_digits) {
    char buffer[64];
    // The precision counts digits after the point, hence one less: 1234.5 at 3 digits gives
    // "1.23e+03".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant_digits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.digits += c;
    }
    // Read after rounding, so a carry is included: 9.96 at 2 digits is "1.0e+01", exponent 1.
    decimal.exponent = std::atoi(text.c_str() + e + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

}  // namespace

std::string WriteGeneralNumber(double value, int significant_digits) {
    // Infinities and NaN also give "0".
    if (value == 0.0 || !std::isfinite(value)) return "0";
    if (significant_digits < 1) significant_digits = 1;
    const Decimal decimal = ToDecimal(std::fabs(value), significant_digits);
    const int count = static_cast<int>(decimal.digits.size());
    std::string text = value < 0 ? "-" : "";
    if (decimal.exponent < 0) {
        text += "0.";
        // 0.00123 has exponent -3, so two zeros precede "123".
        text.append(static_cast<size_t>(-decimal.exponent - 1), '0');
        text += decimal.digits;
    } else if (decimal.exponent + 1 >= count) {
        text += decimal.digits;
        // Restores stripped zeros: 1200 is "12" with exponent 3, so two are added.
        text.append(static_cast<size_t>(decimal.exponent + 1 - count), '0');
    } else {
        text += decimal.digits.substr(0, static_cast<size_t>(decimal.exponent) + 1);
        text += '.';
        text += decimal.digits.substr(static_cast<size_t>(decimal.exponent) + 1);
    }
    return text;
}

}  // namespace kj
