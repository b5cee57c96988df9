#include "output/format_fixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "text/number_reading.h"
#include "text/trim.h"

namespace kj {
namespace {

constexpr int kSignificantDigits = 15;

// The magnitude written positionally, split at the point: the digits before
// it (at least one) and after it (none when the fraction is zero, no trailing
// zeros otherwise).
struct Positional {
    std::string head;
    std::string tail;
};

Positional WritePositionally(double magnitude) {
    if (magnitude == 0.0) return {"0", ""};
    // Scientific form with 14 digits after the point is exactly 15
    // significant digits, correctly rounded: d.dddddddddddddde±x.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    Positional out;
    if (exponent < 0) {
        out.head = "0";
        out.tail = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        out.head = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        out.head = digits.substr(0, static_cast<size_t>(exponent) + 1);
        out.tail = digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

// The rightmost `places` characters of `places` zeros followed by the digits.
std::string RightAlignedInZeros(const std::string& digits, int places) {
    const std::string padded = std::string(static_cast<size_t>(places), '0') + digits;
    return padded.substr(padded.size() - static_cast<size_t>(places));
}

// The leftmost `places` characters of the digits followed by `places` zeros.
std::string LeftAlignedInZeros(const std::string& digits, int places) {
    return (digits + std::string(static_cast<size_t>(places), '0'))
        .substr(0, static_cast<size_t>(places));
}

}  // namespace

Result<std::string> FormatFixed(std::u16string_view text, int int_places, int frac_places) {
    if (Trim(text).empty()) return std::string();
    const NumberReading number = ReadNumber(text);
    if (number.overflow) {
        Failure failure;
        failure.kind = FailureKind::NumberOutOfRange;
        failure.value = Trim(text);
        return failure;
    }
    int_places = std::max(int_places, 0);
    frac_places = std::max(frac_places, 0);

    // Negative zero has no sign to show; it compares equal to zero. With no
    // integer places there is no place for the sign either.
    const bool negative = number.value < 0.0;
    const Positional positional = WritePositionally(std::fabs(number.value));
    std::string field;
    if (negative && int_places > 0) {
        field = "-" + RightAlignedInZeros(positional.head, int_places - 1);
    } else {
        field = RightAlignedInZeros(positional.head, int_places);
    }
    field += '.';
    field += LeftAlignedInZeros(positional.tail, frac_places);
    return field;
}

}  // namespace kj
