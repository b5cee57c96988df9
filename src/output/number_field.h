#pragma once

// What a number field of a judgement file may hold when it is read back.

#include <optional>
#include <string_view>

namespace kj {

// The 0-based position of the first byte of `field` that no writer of these
// files puts in a number field, or none when the field is one they make.
// Writers lay a number out as blanks around it, the zeros that fill its
// integer places, a sign, digits with one point, and an exponent's letter
// with its sign; so the forms of negative values ("00000-1.50") and of
// values written with an exponent ("001E+15.00", "0000001.5E") are accepted
// as well as "0000001.50" and a blank field.
std::optional<std::size_t> NumberFieldFault(std::string_view field);

}  // namespace kj
