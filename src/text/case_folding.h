#pragma once

// Letters compared regardless of case, the same on every platform.

namespace kj {

// The letter `c` stands for regardless of case, by Unicode's simple case folding: 'A' and 'a'
// give 'a', 'Ä' and 'ä' give 'ä', 'Ａ' and 'ａ' give 'ａ'. One character always gives one, so
// 'ß' stays apart from "ss". Characters without case, and surrogates, give themselves.
char16_t FoldCase(char16_t c);

}  // namespace kj
