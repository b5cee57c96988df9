#pragma once

// The system's reading of a number (number_reading.h) from a text too long to
// hold, given a piece at a time as the bytes of its code page 932 form. Only
// what can still change the value is kept: the first significant digits, and
// whether any digit beyond them is not zero, which is all that rounding to a
// double can depend on.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/number_reading.h"

namespace kj {

class StreamedNumber {
  public:
    // The next bytes of the text. A byte of 0x80 or more starts a character
    // that no number holds, so reading stops there, as at any such character.
    void Feed(std::string_view bytes);

    // What ReadNumber gives for the whole text fed so far.
    NumberReading Reading() const;

    // Whether every byte fed so far is a space (the text is blank once
    // trimmed).
    bool blank() const { return blank_; }

  private:
    enum class Stage { Sign, Mantissa, Marker, ExponentSign, Exponent, Done };

    void FeedByte(char c);
    void Digit(char c);

    Stage stage_ = Stage::Sign;
    bool blank_ = true;
    bool negative_ = false;
    bool point_ = false;
    bool has_digit_ = false;
    std::string significant_;          // from the first digit that is not 0 on, at most kKeptDigits
    bool dropped_nonzero_ = false;     // a digit beyond those was not 0
    std::int64_t integer_digits_ = 0;  // significant digits before the point
    std::int64_t leading_fraction_zeros_ = 0;  // zeros after the point before the first significant
    bool exponent_negative_ = false;
    std::int64_t exponent_ = 0;  // saturated as ReadNumber does; 0 without digits
};

}  // namespace kj
