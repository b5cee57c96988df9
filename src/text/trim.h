#pragma once

#include <string>
#include <string_view>

namespace kj {

// Removes leading and trailing blanks (code 32) only; a full-width blank is an
// ordinary character.
std::u16string Trim(std::u16string_view text);

}  // namespace kj
