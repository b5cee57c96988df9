#include "output/format_fixed.h"

#include <algorithm>

#include "text/general_number.h"
#include "text/number_reading.h"
#include "text/trim.h"

namespace kj {
namespace {

constexpr int kSignificantDigits = 15;

// The rightmost `places` characters of `places` zeros followed by the digits.
std::string RightAlignedInZeros(std::string_view digits, int places) {
    const std::string padded = std::string(static_cast<size_t>(places), '0') + std::string(digits);
    return padded.substr(padded.size() - static_cast<size_t>(places));
}

// The leftmost `places` characters of the digits followed by `places` zeros.
std::string LeftAlignedInZeros(std::string_view digits, int places) {
    return (std::string(digits) + std::string(static_cast<size_t>(places), '0'))
        .substr(0, static_cast<size_t>(places));
}

Failure OutOfRange(std::u16string_view text) {
    Failure failure;
    failure.kind = FailureKind::NumberOutOfRange;
    failure.value = Trim(text);
    return failure;
}

}  // namespace

Result<std::string> FormatFixed(std::u16string_view text, int int_places, int frac_places) {
    if (Trim(text).empty()) return std::string();
    Result<std::string> field = FormatFixed(ReadNumber(text), int_places, frac_places);
    if (!field.ok()) return OutOfRange(text);
    return field;
}

Result<std::string> FormatFixed(const NumberReading& number, int int_places, int frac_places) {
    if (number.overflow) return OutOfRange({});
    int_places = std::max(int_places, 0);
    frac_places = std::max(frac_places, 0);

    // Positional digits, never an exponent; negative zero is written "0".
    const std::string general = WriteGeneralNumber(number.value, kSignificantDigits);
    std::string_view digits = general;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    const size_t point = digits.find('.');
    const std::string_view head = digits.substr(0, point);
    const std::string_view tail =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);

    // The sign takes the first integer place, so the field still reads as a
    // number; with no integer places there is no place for it.
    std::string field = negative && int_places > 0 ? "-" + RightAlignedInZeros(head, int_places - 1)
                                                   : RightAlignedInZeros(head, int_places);
    field += '.';
    field += LeftAlignedInZeros(tail, frac_places);
    return field;
}

}  // namespace kj
