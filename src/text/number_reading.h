#pragma once

// The system's reading of a number from the start of a text.

#include <string_view>

namespace kj {

struct NumberReading {
    double value = 0.0;
    bool overflow = false;  // the number lies beyond the range of a double; value is 0
};

// Blanks, TAB and line feeds are skipped wherever they stand; then an optional
// "+" or "-", digits with at most one ".", and an optional exponent (E, e, D or
// d, an optional sign and at least one digit). Reading stops at the first
// character that cannot continue the number; without a mantissa digit the
// value is 0. Underflow gives 0.
NumberReading ReadNumber(std::u16string_view text);

}  // namespace kj
