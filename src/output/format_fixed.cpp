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

// A number's positional text split at its point: "-12.5" is negative, head
// "12", tail "5".
struct PositionalDigits {
    bool negative = false;
    std::string head;
    std::string tail;
};

PositionalDigits SplitPositional(double value) {
    // Positional digits, never an exponent; negative zero is written "0".
    const std::string general = WriteGeneralNumber(value, kSignificantDigits);
    std::string_view digits = general;
    PositionalDigits split;
    split.negative = !digits.empty() && digits.front() == '-';
    if (split.negative) digits.remove_prefix(1);
    const size_t point = digits.find('.');
    split.head = std::string(digits.substr(0, point));
    if (point != std::string_view::npos) split.tail = std::string(digits.substr(point + 1));
    return split;
}

// The integer places left for digits once a "-" has taken the first.
int DigitPlaces(const PositionalDigits& digits, int int_places) {
    return digits.negative && int_places > 0 ? int_places - 1 : int_places;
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

    const PositionalDigits digits = SplitPositional(number.value);
    // The sign takes the first integer place, so the field still reads as a
    // number; with no integer places there is no place for it.
    std::string field = digits.negative && int_places > 0 ? "-" : "";
    field += RightAlignedInZeros(digits.head, DigitPlaces(digits, int_places));
    field += '.';
    field += LeftAlignedInZeros(digits.tail, frac_places);
    return field;
}

bool LosesIntegerDigits(std::u16string_view text, int int_places) {
    if (Trim(text).empty()) return false;
    return LosesIntegerDigits(ReadNumber(text), int_places);
}

bool LosesIntegerDigits(const NumberReading& number, int int_places) {
    if (number.overflow) return false;
    const PositionalDigits digits = SplitPositional(number.value);
    // "0" is the head of every value below 1, and stands for no digit lost.
    if (digits.head == "0") return false;
    return digits.head.size() > static_cast<size_t>(DigitPlaces(digits, std::max(int_places, 0)));
}

}  // namespace kj
