#include "text/middle_cut.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/utf8.h"

namespace kj {
namespace {

// A window's font as a column count: a half-width character one column, any
// other (full-width, the ellipsis, each half of a surrogate pair) two.
std::size_t Columns(std::u16string_view text) {
    std::size_t columns = 0;
    for (const char16_t c : text) columns += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
    return columns;
}

FitsLine Within(std::size_t columns) {
    return [columns](std::u16string_view text) { return Columns(text) <= columns; };
}

std::size_t LastBackslash(std::u16string_view text) {
    return text.rfind(u'\\');
}

TEST(CutInMiddle, KeepsTheEndAndAsMuchOfTheStartAsFits) {
    const std::u16string path = u"C:\\データ\\現場1\\No.7.dat";  // 24 columns
    struct Case {
        const char* name;
        std::u16string_view text;
        std::size_t kept_end;
        std::size_t columns;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"fits: unchanged", path, LastBackslash(path), 24, path},
        {"the start shortened, the file name whole", path, LastBackslash(path), 20,
         u"C:\\データ…\\No.7.dat"},
        {"a double-byte character is left out whole", path, LastBackslash(path), 17,
         u"C:\\デ…\\No.7.dat"},
        {"nothing of the start fits", path, LastBackslash(path), 11, u"…\\No.7.dat"},
        {"the file name alone too wide: cut halfway", path, LastBackslash(path), 8, u"C:\\…dat"},
        {"no part to keep", u"abcdefghij", 0, 7, u"abc…ij"},
        {"a kept end at or past the text's end", u"abcdefghij", 10, 7, u"abc…ij"},
        {"a surrogate pair stays whole", u"😀😀😀😀", 0, 8, u"😀…"},
        {"nothing fits", path, LastBackslash(path), 1, u"…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string cut = CutInMiddle(c.text, c.kept_end, Within(c.columns));
        EXPECT_EQ(ToUtf8(cut), ToUtf8(c.expected));
        if (c.expected != u"…") {
            EXPECT_LE(Columns(cut), c.columns);
        }
    }
}

// A path may be tens of thousands of characters long; the window measures
// each look in its font, so looks are few.
TEST(CutInMiddle, LooksAFewTimesAtALongPath) {
    std::u16string path = u"C:";
    while (path.size() < 32000) path += u"\\フォルダ";
    path += u"\\No.7.dat";
    int looks = 0;
    const FitsLine fits = [&looks](std::u16string_view text) {
        ++looks;
        return Columns(text) <= 60;
    };
    const std::u16string cut = CutInMiddle(path, LastBackslash(path), fits);
    EXPECT_TRUE(cut.ends_with(u"\\No.7.dat"));
    EXPECT_LE(Columns(cut), 60u);
    EXPECT_LT(looks, 40);
}

}  // namespace
}  // namespace kj
