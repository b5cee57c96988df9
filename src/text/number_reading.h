#pragma once

// The system's reading of a number from the start of a text.

#include <optional>
#include <string_view>

namespace kj {

struct NumberReading {
    double value = 0.0;
    bool overflow = false;  // the number lies beyond the range of a double; value is 0
    // The text begins with a number (a mantissa digit was read): a value of 0
    // without it is a text such as "abc", which is read as 0 as well.
    bool has_number = false;
};

// Blanks, TAB and line feeds are skipped wherever they stand; then an optional
// "+" or "-", digits with at most one ".", and an optional exponent (E, e, D or
// d, an optional sign and at least one digit). Reading stops at the first
// character that cannot continue the number; without a mantissa digit the
// value is 0. Underflow gives 0.
NumberReading ReadNumber(std::u16string_view text);

// The common case of the same reading: a text of an optional sign, at most
// 15 digits and at most one point, and nothing else, read directly; nothing
// for any other text. Where it gives a value, ReadNumber gives the same. The
// second form reads ASCII characters given as bytes.
std::optional<NumberReading> ReadPlainDecimal(std::u16string_view text);
std::optional<NumberReading> ReadPlainDecimal(std::string_view ascii);

}  // namespace kj
