#include "text/middle_cut.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kj {
namespace {

constexpr char16_t kLeftOut[] = u"…";

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The places between whole characters, from 0 to the text's length.
std::vector<std::size_t> CharacterBounds(std::u16string_view text) {
    std::vector<std::size_t> bounds;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == 0 || at == text.size() || !IsLowSurrogate(text[at])) bounds.push_back(at);
    }
    return bounds;
}

std::u16string Joined(std::u16string_view text, std::size_t head_end, std::size_t tail_start) {
    std::u16string joined(text.substr(0, head_end));
    joined += kLeftOut;
    joined += text.substr(tail_start);
    return joined;
}

// The longest of the candidates 0 to `last` that fits, each one at least as
// wide as the one before; searched by halves, since a path may be thousands
// of characters long and each look measures a whole line.
template <class Candidate>
std::optional<std::u16string> LongestFitting(std::size_t last, Candidate&& candidate,
                                             const FitsLine& fits) {
    std::optional<std::u16string> found;
    std::size_t low = 0;
    std::size_t high = last + 1;  // the first one known not to fit
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::u16string text = candidate(middle);
        if (fits(text)) {
            found = std::move(text);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return found;
}

}  // namespace

std::u16string CutInMiddle(std::u16string_view text, std::size_t kept_end, const FitsLine& fits) {
    if (fits(text)) return std::u16string(text);
    const std::vector<std::size_t> bounds = CharacterBounds(text);
    // Nothing to keep at the end: both sides give way alike.
    if (kept_end >= text.size()) kept_end = 0;
    // The kept end whole, with the longest start that still fits.
    const auto heads = static_cast<std::size_t>(
        std::lower_bound(bounds.begin(), bounds.end(), kept_end) - bounds.begin());
    if (heads > 0) {
        const auto with_head = [&](std::size_t head) {
            return Joined(text, bounds[head], kept_end);
        };
        if (auto found = LongestFitting(heads - 1, with_head, fits)) return *found;
    }
    // Too wide even so: as many characters as fit, half from each side.
    const std::size_t characters = bounds.size() - 1;
    if (characters == 0) return kLeftOut;
    const auto halves = [&](std::size_t kept) {
        return Joined(text, bounds[(kept + 1) / 2], bounds[characters - kept / 2]);
    };
    if (auto found = LongestFitting(characters - 1, halves, fits)) return *found;
    return kLeftOut;
}

}  // namespace kj
