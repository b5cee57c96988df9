#include "text/delimited.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "charcount/in_count.h"
#include "platform/cp932.h"

namespace kj {
namespace {

// Whether InCount can be handed the character as itself: code page 932 holds
// it (its byte form turns back into it) and it is not NUL, which would end the
// byte string.
bool Passable(char16_t c) {
    if (c == u'\0') return false;
    if (c < 0x80) return true;
    const std::u16string_view one(&c, 1);
    return DecodeCp932(EncodeCp932(one)) == one;
}

// The occurrences of `sought` in `text`, counted by InCount. InCount sees only
// code page 932 bytes, so the text handed over is rewritten first: `sought`
// becomes a probe character that InCount can be handed (itself when possible),
// and every other character that could not be handed as itself, or that
// equals the probe, becomes a stand-in that differs from the probe.
std::int32_t CountOne(std::u16string_view text, const std::vector<bool>& passable,
                      char16_t sought) {
    const char16_t probe = Passable(sought) ? sought : u'?';
    const char16_t stand_in = probe == u'?' ? u'*' : u'?';
    std::u16string handed(text);
    for (std::size_t i = 0; i < handed.size(); ++i) {
        if (handed[i] == sought) {
            handed[i] = probe;
        } else if (!passable[i] || handed[i] == probe) {
            handed[i] = stand_in;
        }
    }
    const std::string bytes = EncodeCp932(handed);
    const std::string probe_bytes = EncodeCp932(std::u16string_view(&probe, 1));
    return InCount(bytes.c_str(), probe_bytes.c_str());
}

}  // namespace

int CountChar(std::u16string_view text, std::u16string_view chars) {
    if (chars.empty()) return 0;
    std::vector<bool> passable(text.size());
    std::transform(text.begin(), text.end(), passable.begin(), Passable);
    long long total = 0;
    for (char16_t sought : chars) total += CountOne(text, passable, sought);
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

void SplitByChar(std::u16string_view text, std::u16string_view delimiters,
                 std::vector<std::u16string>& pieces) {
    std::size_t entry = 1;
    auto store = [&](std::u16string_view piece) {
        if (pieces.size() <= entry) pieces.resize(entry + 1);
        pieces[entry++] = piece;
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (delimiters.find(text[i]) == std::u16string_view::npos) continue;
        store(text.substr(start, i - start));
        start = i + 1;
    }
    store(text.substr(start));
}

}  // namespace kj
