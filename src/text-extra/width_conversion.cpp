#include "text-extra/width_conversion.h"

#include <iterator>

namespace kj {
namespace {

constexpr char16_t kHalfWidthFirstKana = u'\uFF66';      // ｦ
constexpr char16_t kHalfWidthLastKana = u'\uFF9D';       // ﾝ
constexpr char16_t kFullWidthFirstKana = u'\u30A1';      // ァ
constexpr char16_t kFullWidthLastKana = u'\u30F3';       // ン
constexpr char16_t kFullWidthOffset = u'\uFF10' - u'0';  // the same for "0"-"9" and "A"-"Z"

// The standard correspondence between half-width and full-width katakana: the full-width
// form of each letter from ｦ to ﾝ, in order.
constexpr std::u16string_view kFullWidthKana =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン";
static_assert(kFullWidthKana.size() == kHalfWidthLastKana - kHalfWidthFirstKana + 1);

// The same correspondence the other way, for each letter from ァ to ン: a voiced or
// semi-voiced letter is its base letter and a half-width mark; ヮ, ヰ and ヱ have no
// half-width form.
constexpr std::u16string_view kHalfWidthKana[] = {
    u"ｧ",  u"ｱ",  u"ｨ", u"ｲ",  u"ｩ",  u"ｳ",  u"ｪ",  u"ｴ",  u"ｫ",  u"ｵ",   // ァ-オ
    u"ｶ",  u"ｶﾞ", u"ｷ", u"ｷﾞ", u"ｸ",  u"ｸﾞ", u"ｹ",  u"ｹﾞ", u"ｺ",  u"ｺﾞ",  // カ-ゴ
    u"ｻ",  u"ｻﾞ", u"ｼ", u"ｼﾞ", u"ｽ",  u"ｽﾞ", u"ｾ",  u"ｾﾞ", u"ｿ",  u"ｿﾞ",  // サ-ゾ
    u"ﾀ",  u"ﾀﾞ", u"ﾁ", u"ﾁﾞ", u"ｯ",  u"ﾂ",  u"ﾂﾞ", u"ﾃ",  u"ﾃﾞ", u"ﾄ",   // タ-ト
    u"ﾄﾞ", u"ﾅ",  u"ﾆ", u"ﾇ",  u"ﾈ",  u"ﾉ",  u"ﾊ",  u"ﾊﾞ", u"ﾊﾟ", u"ﾋ",   // ド-ヒ
    u"ﾋﾞ", u"ﾋﾟ", u"ﾌ", u"ﾌﾞ", u"ﾌﾟ", u"ﾍ",  u"ﾍﾞ", u"ﾍﾟ", u"ﾎ",  u"ﾎﾞ",  // ビ-ボ
    u"ﾎﾟ", u"ﾏ",  u"ﾐ", u"ﾑ",  u"ﾒ",  u"ﾓ",  u"ｬ",  u"ﾔ",  u"ｭ",  u"ﾕ",   // ポ-ユ
    u"ｮ",  u"ﾖ",  u"ﾗ", u"ﾘ",  u"ﾙ",  u"ﾚ",  u"ﾛ",  u"",   u"ﾜ",  u"",    // ョ-ヰ
    u"",   u"ｦ",  u"ﾝ",                                                   // ヱ-ン
};
static_assert(std::size(kHalfWidthKana) == kFullWidthLastKana - kFullWidthFirstKana + 1);

bool IsDigitOrCapital(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}
bool IsFullWidthDigitOrCapital(char16_t c) {
    return (c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ');
}

}  // namespace

std::u16string ToFullWidth(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (char16_t c : text) {
        if (IsDigitOrCapital(c)) {
            result += static_cast<char16_t>(c + kFullWidthOffset);
        } else if (c >= kHalfWidthFirstKana && c <= kHalfWidthLastKana) {
            result += kFullWidthKana[c - kHalfWidthFirstKana];
        } else {
            result += c;
        }
    }
    return result;
}

std::u16string ToHalfWidth(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (char16_t c : text) {
        if (IsFullWidthDigitOrCapital(c)) {
            result += static_cast<char16_t>(c - kFullWidthOffset);
        } else if (c >= kFullWidthFirstKana && c <= kFullWidthLastKana &&
                   !kHalfWidthKana[c - kFullWidthFirstKana].empty()) {
            result += kHalfWidthKana[c - kFullWidthFirstKana];
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace kj
