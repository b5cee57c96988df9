/*
 * Converts digits, capital letters and katakana between their half-width and full-width forms,
 * leaving other characters as they are. Digits and capitals move by a fixed offset. Katakana go
 * through ICU's NFKC composition: directly towards full width, and towards half width through a
 * table built by composing half-width candidates on first use.
 */
#include "utilities/width_conversion.h"

#include <unicode/unorm2.h>

#include <map>

namespace kj {
namespace {

constexpr char16_t kHalfWidthFirstKana = u'\uFF66';  // ｦ
constexpr char16_t kHalfWidthLastKana = u'\uFF9D';   // ﾝ
constexpr char16_t kHalfWidthVoicedMark = u'\uFF9E';
constexpr char16_t kHalfWidthSemiVoicedMark = u'\uFF9F';
constexpr char16_t kFullWidthFirstKana = u'\u30A1';      // ァ
constexpr char16_t kFullWidthLastKana = u'\u30F3';       // ン
// The difference is 0xFEE0: "A" (0x41) becomes 0xFF21, "Ａ", and subtracting it leads back.
constexpr char16_t kFullWidthOffset = u'\uFF10' - u'0';  // the same for "0"-"9" and "A"-"Z"

bool IsDigitOrCapital(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}
bool IsFullWidthDigitOrCapital(char16_t c) {
    return (c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ');
}

// The compatibility composition of a few characters: the standard
// correspondence between half-width and full-width katakana.
std::u16string Compose(std::u16string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&error);
    char16_t buffer[8];
    const int32_t length =
        unorm2_normalize(nfkc, text.data(), static_cast<int32_t>(text.size()), buffer, 8, &error);
    // A failed lookup leaves its code in `error`, which makes the normalize call do nothing, so
    // this one test covers both calls. A result longer than the buffer also ends here, with the
    // input returned unchanged.
    if (U_FAILURE(error)) return std::u16string(text);
    return std::u16string(buffer, static_cast<size_t>(length));
}

// Full-width katakana to their half-width spelling, made once from the
// forward correspondence so that the two directions always agree.
const std::map<char16_t, std::u16string>& HalfWidthKana() {
    static const std::map<char16_t, std::u16string> table = [] {
        std::map<char16_t, std::u16string> made;
        auto add = [&made](std::u16string half) {
            const std::u16string full = Compose(half);
            // ｶ with ﾞ composes to the single ガ and is entered; ｱ with ﾞ stays two characters and
            // is dropped. The range leaves out ー (U+30FC) and ヴ (U+30F4), which lie after ン.
            if (full.size() == 1 && full[0] >= kFullWidthFirstKana &&
                full[0] <= kFullWidthLastKana) {
                made.emplace(full[0], std::move(half));
            }
        };
        for (char16_t c = kHalfWidthFirstKana; c <= kHalfWidthLastKana; ++c) {
            add(std::u16string(1, c));
            add(std::u16string{c, kHalfWidthVoicedMark});
            add(std::u16string{c, kHalfWidthSemiVoicedMark});
        }
        return made;
    }();
    return table;
}

}  // namespace

std::u16string ToFullWidth(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (char16_t c : text) {
        if (IsDigitOrCapital(c)) {
            result += static_cast<char16_t>(c + kFullWidthOffset);
        } else if (c >= kHalfWidthFirstKana && c <= kHalfWidthLastKana) {
            // Each kana is composed alone, so a mark after it is not joined: ｶﾞ becomes カ followed
            // by the same ﾞ, and the length never changes.
            result += Compose(std::u16string_view(&c, 1));
        } else {
            result += c;
        }
    }
    return result;
}

std::u16string ToHalfWidth(std::u16string_view text) {
    const auto& kana = HalfWidthKana();
    std::u16string result;
    // Only a starting size: a voiced kana takes two characters, as ガ becomes ｶﾞ.
    result.reserve(text.size());
    for (char16_t c : text) {
        if (IsFullWidthDigitOrCapital(c)) {
            result += static_cast<char16_t>(c - kFullWidthOffset);
        } else if (auto found = kana.find(c); found != kana.end()) {
            result += found->second;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace kj
