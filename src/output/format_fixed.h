#pragma once

// The one number formatter of the judgement file.

#include <string>
#include <string_view>

#include "failures/failure.h"
#include "text/number_reading.h"

namespace kj {

// A number text as a zero-filled fixed-point field of `int_places` integer
// places, a ".", and `frac_places` fraction places: always exactly
// int_places + 1 + frac_places characters, or empty for a blank text.
// The value is read by ReadNumber (a text that is not a number is 0), rounded
// to 15 significant digits and written positionally; integer digits beyond
// the field are lost from the left and fraction digits beyond it are cut,
// never rounded. A negative value's "-" takes the first integer place.
// A value beyond the range of a double is a NumberOutOfRange failure naming
// the text.
Result<std::string> FormatFixed(std::u16string_view text, int int_places, int frac_places);

// The same for a text that is not blank, from the number it reads as; the
// failure then names no text.
Result<std::string> FormatFixed(const NumberReading& number, int int_places, int frac_places);

// True when FormatFixed, writing the text with `int_places` integer places,
// loses integer digits from the left (12345678 written 2345678.00; 1e15
// written 0000000.00). Fraction digits cut are not a loss here. False for a
// blank text and for one beyond the range of a double, which is a failure.
bool LosesIntegerDigits(std::u16string_view text, int int_places);

// The same for a text that is not blank, from the number it reads as.
bool LosesIntegerDigits(const NumberReading& number, int int_places);

}  // namespace kj
