/*
 * Reads judgement file fields as numbers and trims them for display. Both public functions first
 * ask IsFixedPoint, so a text that has no value is also shown untouched.
 */
#include "report/field_number.h"

#include <charconv>
#include <string_view>

namespace kj::report {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// True for an empty part, which lets "12." through; the caller checks the whole part itself.
bool AllDigits(std::u16string_view part) {
    for (const char16_t c : part) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// Accepts "-3", "12." and "0.50"; refuses "", "-", ".5", "+1" and "1.2.3", whose second point
// lands in the fraction.
bool IsFixedPoint(std::u16string_view text) {
    if (!text.empty() && text.front() == u'-') text.remove_prefix(1);
    const std::size_t point = text.find(u'.');
    const std::u16string_view whole = text.substr(0, point);
    const std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view() : text.substr(point + 1);
    return !whole.empty() && AllDigits(whole) && AllDigits(fraction);
}

}  // namespace

std::optional<double> FieldValue(const std::u16string& field) {
    if (!IsFixedPoint(field)) return std::nullopt;
    // Only ASCII digits, a sign and a point remain: narrowing is exact.
    const std::string ascii(field.begin(), field.end());
    double value = 0;
    const auto [end, error] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
    // A number too large for a double ends here as no value.
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value == 0 ? 0.0 : value;  // "-0000.00" is drawn where 0 is
}

std::u16string FieldShown(const std::u16string& field) {
    if (!IsFixedPoint(field)) return field;
    std::u16string_view digits = field;
    std::u16string sign;
    if (digits.front() == u'-') {
        sign = u"-";
        digits.remove_prefix(1);
    }
    // Stops at the last zero before the point: "000.50" becomes "0.50" and "0000" becomes "0". A
    // minus sign is put back even before zero.
    while (digits.size() > 1 && digits.front() == u'0' && IsDigit(digits[1])) {
        digits.remove_prefix(1);
    }
    return sign + std::u16string(digits);
}

}  // namespace kj::report
