#pragma once

// Small numeric routines.

#include <cstdint>
#include <string>
#include <string_view>

namespace kj {

float FahrenheitToCelsius(float value);
float CelsiusToFahrenheit(float value);

// value + 65,536 for a negative value, else value.
std::int32_t ToUnsigned16(std::int16_t value);
// value - 65,536 above 32,767, else value. A value outside -32,768 to 98,303
// gives no 16-bit result; it is wrapped into 16 bits rather than left undefined.
std::int16_t ToSigned16(std::int32_t value);

// A random number from `low` towards `high`: r * (high - low) + low with r
// uniform in [0, 1), the generator re-seeded from the time of day (with
// microseconds) on every call.
float RandomInRange(float low, float high);

// Sign, zeros and digits filling exactly `width` characters ("-001.5"), or "%"
// followed by the number (with its leading blank or "-") when it does not fit.
std::u16string PadNumber(float value, int width);

// The number formed by the "-" (only before any digit), the first "." and the
// digits gathered from the text, everything else skipped; 0 without digits.
double NumberFromText(std::u16string_view text);

}  // namespace kj
