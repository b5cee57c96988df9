#pragma once

#include <string>

namespace kj {

// The value rounded to `significant_digits` significant digits and written
// positionally, never with an exponent: "-" for a negative value, at least one
// digit before the point ("0" below 1), and the point with the fraction digits
// only when the fraction is not zero, without trailing zeros. Zero, negative
// zero included, is "0". 1E-05 is "0.00001"; 1E+20 is its 21 digits.
std::string WriteGeneralNumber(double value, int significant_digits);

}  // namespace kj
