#pragma once

// The number a field of a judgement file holds, read the way the CSV export
// reads it, so that the picture and the spreadsheet never disagree.

#include <optional>
#include <string>

namespace kj::report {

// The value of a fixed-point field ("-?digits[.digits]", the only form the
// writer makes), or nothing for a blank field or any other text.
std::optional<double> FieldValue(const std::u16string& field);

// The field as a reader should see it: a fixed-point field without the zeros
// that fill its integer places ("0000001.50" as "1.50", "-00001.50" as
// "-1.50"); any other text unchanged.
std::u16string FieldShown(const std::u16string& field);

}  // namespace kj::report
