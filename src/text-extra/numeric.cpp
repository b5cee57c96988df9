/*
 * Independent numeric helpers that share no state: temperature and 16-bit conversions, a
 * time-seeded random value, zero-padded number texts and lenient number reading. PadNumber and
 * NumberFromText leave the writing and parsing of the digits to the text routines.
 */
#include "text-extra/numeric.h"

#include <chrono>
#include <random>

#include "text/general_number.h"
#include "text/number_reading.h"

namespace kj {
namespace {

// The general number text of a single value: up to 7 significant digits.
constexpr int kSingleDigits = 7;

}  // namespace

float FahrenheitToCelsius(float value) {
    return (value - 32.0f) / 1.8f;
}
float CelsiusToFahrenheit(float value) {
    return value * 1.8f + 32.0f;
}

std::int32_t ToUnsigned16(std::int16_t value) {
    return value < 0 ? value + 65536 : value;
}

std::int16_t ToSigned16(std::int32_t value) {
    const std::int32_t shifted = value > 32767 ? value - 65536 : value;
    // Unsigned narrowing wraps modulo 65,536: 100000 becomes 34464 above, then -31072 here.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(shifted));
}

float RandomInRange(float low, float high) {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto microseconds_today = duration_cast<microseconds>(now % hours(24)).count();
    // A day has 86,400,000,000 microseconds, more than 32 bits hold, so the seed is the count's
    // low 32 bits. Calls within the same microsecond get the same seed and so the same r.
    std::mt19937 generator(static_cast<std::uint32_t>(microseconds_today));
    const float r = std::generate_canonical<float, 24>(generator);
    return r * (high - low) + low;
}

std::u16string PadNumber(float value, int width) {
    const bool negative = value < 0;
    const std::string digits = WriteGeneralNumber(negative ? -value : value, kSingleDigits);
    const char sign = negative ? '-' : ' ';
    // A minus sign uses up one place of the width: -1.5 at width 6 needs 4, leaving two zeros
    // between sign and digits.
    const int needed = static_cast<int>(digits.size()) + (negative ? 1 : 0);
    std::string result;
    if (needed > width) {
        result = std::string("%") + sign + digits;
    } else {
        if (negative) result += '-';
        result.append(static_cast<size_t>(width - needed), '0');
        result += digits;
    }
    return std::u16string(result.begin(), result.end());
}

double NumberFromText(std::u16string_view text) {
    std::u16string gathered;
    bool minus_allowed = true;
    bool point_allowed = true;
    for (char16_t c : text) {
        if (c == u'-' && minus_allowed) {
            gathered += c;
            minus_allowed = false;
        } else if (c == u'.' && point_allowed) {
            gathered += c;
            point_allowed = false;
        } else if (c >= u'0' && c <= u'9') {
            gathered += c;
            // The first digit rules out a later minus: 'a-1b2-3.4.5' gathers '-123.45'.
            minus_allowed = false;
        }
    }
    return ReadNumber(gathered).value;
}

}  // namespace kj
