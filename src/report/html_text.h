#pragma once

// Text put into an HTML page or an SVG picture, in UTF-8.

#include <string>
#include <string_view>

namespace kj::report {

// The text as character data or an attribute value: "&", "<", ">", '"'
// and "'" written as references, so that no title can end an element or
// an attribute early; control characters other than TAB, CR and LF shown
// in caret form ("^[").
std::string Escaped(std::u16string_view text);

// A coordinate with at most two places and no trailing zeros ("12.5", "-3"),
// the same on every machine whatever its regional settings.
std::string Coordinate(double value);

}  // namespace kj::report
