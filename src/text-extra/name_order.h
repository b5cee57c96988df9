#pragma once

// Turning 'first last' into 'last, first' and back.

#include <string>
#include <string_view>

namespace kj {

// Trims `text` and cuts it at its last blank: the part after the blank, ", ",
// then the part before it (' alpha beta ' gives 'beta, alpha', 'alpha  beta'
// gives 'beta, alpha '). Empty when the trimmed text holds no blank.
std::u16string ReorderAtLastSpace(std::u16string_view text);

// Trims `text` and cuts it at its first ",": the part after the comma, a
// blank, then the part before it, all trimmed ('beta, alpha' gives 'alpha
// beta'). Empty when there is no comma or it is the first or last character.
std::u16string ReorderAtFirstComma(std::u16string_view text);

}  // namespace kj
