#include "text-extra/tab_stops.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace kj {
namespace {

using namespace std::string_literals;

struct Case {
    std::u16string text;
    int tabWidth;
    std::u16string expected;
};

TEST(SpacesToTabs, ReplacesBlanksUpToTheNextTabStop) {
    const Case cases[] = {
        {u"ab      cd", 4, u"ab\t\tcd"},
        {u"abc    d", 4, u"abc\t   d"},
        {u"abc  d", 4, u"abc  d"},
        // Runs straddling a tab stop: only the blanks before the stop go.
        {u"a     b", 4, u"a\t  b"},
        {u"ab         c", 4, u"ab\t\t   c"},
        // The second run's stop is measured in the unchanged text, not in the
        // already shortened working text.
        {u"a    b    c", 4, u"a\t b\t  c"},
        {u"abcd    e", 4, u"abcd\te"},
        {u"        x", 4, u"\t\tx"},
        {u"a b  c", 1, u"a\tb\t\tc"},
        {u"表    x", 4, u"表\t x"},  // a double-byte character takes one column
        {u"", 4, u""},
        {u"a    b", 0, u"a    b"},
        {u"a    b", -3, u"a    b"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SpacesToTabs(cases[i].text, cases[i].tabWidth), cases[i].expected)
            << "case " << i;
    }
}

TEST(TabsToSpaces, ExpandsEveryTabToTheNextTabStop) {
    const Case cases[] = {
        {u"a\tb", 4, u"a   b"},
        {u"\t\tx", 4, u"        x"},  // TABs at columns 0 and 4: 4 blanks each
        {u"a\tbc\tdef\tghij\tk", 4, u"a   bc  def ghij    k"},
        {u"ab\t", 4, u"ab  "},
        {u"abcdefgh\tx", 8, u"abcdefgh        x"},
        {u"a\t\tb", 1, u"a  b"},
        {u"表\tx", 4, u"表   x"},  // a double-byte character takes one column
        {u"plain", 4, u"plain"},
        {u"a\0b"s, 4, u"a\0b"s},  // no TAB: unchanged, NUL and all
        {u"a\tb\0c\td"s, 4, u"a   b"},
        {u"a\0\tb"s, 4, u"a"},
        {u"a\tb", 0, u"a\tb"},
        {u"a\tb", -1, u"a\tb"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(TabsToSpaces(cases[i].text, cases[i].tabWidth), cases[i].expected)
            << "case " << i;
    }
}

TEST(TabStops, TabsToSpacesUndoesSpacesToTabs) {
    const std::u16string text = u"x   y       z  表    w";
    EXPECT_EQ(TabsToSpaces(SpacesToTabs(text, 4), 4), text);
}

}  // namespace
}  // namespace kj
