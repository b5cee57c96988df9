#include <gtest/gtest.h>
#include <unicode/unorm2.h>

#include <map>
#include <string>

#include "text-extra/width_conversion.h"

namespace kj {
namespace {

// The compatibility composition of a short text: the standard correspondence between
// half-width and full-width katakana as the Unicode data defines it.
std::u16string Nfkc(const std::u16string& text) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&error);
    char16_t buffer[8];
    const int32_t length =
        unorm2_normalize(nfkc, text.data(), static_cast<int32_t>(text.size()), buffer, 8, &error);
    EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
    return std::u16string(buffer, static_cast<size_t>(length));
}

TEST(WidthConversionAgainstIcu, HalfWidthKatakanaBecomeTheirCompatibilityForm) {
    for (char16_t half = u'ｦ'; half <= u'ﾝ'; ++half) {
        const std::u16string text(1, half);
        EXPECT_EQ(ToFullWidth(text), Nfkc(text)) << "U+" << std::hex << unsigned(half);
    }
}

// Every full-width letter from ァ to ン that a half-width letter, alone or with a voiced or
// semi-voiced mark, composes to is written as that spelling; every other one stays.
TEST(WidthConversionAgainstIcu, FullWidthKatakanaBecomeTheSpellingThatComposesToThem) {
    std::map<char16_t, std::u16string> spellings;
    for (char16_t half = u'ｦ'; half <= u'ﾝ'; ++half) {
        for (std::u16string spelling :
             {std::u16string{half}, std::u16string{half, u'ﾞ'}, std::u16string{half, u'ﾟ'}}) {
            const std::u16string full = Nfkc(spelling);
            if (full.size() == 1) spellings.emplace(full[0], spelling);
        }
    }
    ASSERT_TRUE(spellings.count(u'パ'));
    for (char16_t full = u'ァ'; full <= u'ン'; ++full) {
        const auto found = spellings.find(full);
        const std::u16string expected =
            found != spellings.end() ? found->second : std::u16string{full};
        EXPECT_EQ(ToHalfWidth(std::u16string{full}), expected)
            << "U+" << std::hex << unsigned(full);
    }
}

}  // namespace
}  // namespace kj
