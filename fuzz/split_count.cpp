// CountChar against SplitByChar: for any text and any set of distinct
// delimiter characters, the count is the number of cuts, the pieces hold no
// delimiter and join back into the text. InCount is reached through CountChar.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "text/delimited.h"

namespace {

void CheckSplit(std::u16string_view text, std::u16string_view delimiters) {
    // A delimiter listed twice is counted twice but cuts once.
    const int count = kj::CountChar(text, delimiters);
    std::vector<std::u16string> pieces;
    kj::SplitByChar(text, delimiters, pieces);

    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(pieces.size() == static_cast<std::size_t>(count) + 2);
    FUZZ_CHECK(pieces[0].empty());

    std::u16string joined;
    std::size_t cut = 0;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        FUZZ_CHECK(pieces[i].find_first_of(delimiters) == std::u16string::npos);
        joined += pieces[i];
        cut += pieces[i].size();
        if (i + 1 < pieces.size()) {
            // The cut fell on a delimiter of the text.
            FUZZ_CHECK(cut < text.size() && delimiters.find(text[cut]) != std::u16string::npos);
            joined += text[cut];
            ++cut;
        }
    }
    FUZZ_CHECK(joined == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says how many of the leading characters are delimiters;
    // the rest is the text.
    const std::u16string all = kj::fuzz::Widen(kj::fuzz::AsBytes(data + 1, size - 1));
    const std::size_t wanted = data[0] % 4;

    std::u16string delimiters;
    std::size_t at = 0;
    for (; at < all.size() && delimiters.size() < wanted; ++at) {
        if (delimiters.find(all[at]) == std::u16string::npos) delimiters += all[at];
    }
    const std::u16string_view text = std::u16string_view(all).substr(at);

    CheckSplit(text, u"\\");
    if (!delimiters.empty()) CheckSplit(text, delimiters);
    return 0;
}
