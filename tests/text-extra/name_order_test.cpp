#include "text-extra/name_order.h"

#include <gtest/gtest.h>

#include <iterator>

namespace kj {
namespace {

struct Case {
    std::u16string_view text, expected;
};

TEST(ReorderAtLastSpace, CutsAtTheLastBlank) {
    const Case cases[] = {
        {u" alpha beta ", u"beta, alpha"},
        {u"a b c", u"c, a b"},
        {u"alpha  beta", u"beta, alpha "},  // the first of two blanks stays
        {u"alpha", u""},
        {u"  alpha  ", u""},
        {u"", u""},
        {u"山田　太郎 様", u"様, 山田　太郎"},  // a full-width blank is no blank
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ReorderAtLastSpace(cases[i].text), cases[i].expected) << "case " << i;
    }
}

TEST(ReorderAtFirstComma, CutsAtTheFirstComma) {
    const Case cases[] = {
        {u"beta, alpha", u"alpha beta"},
        {u"a,b,c", u"b,c a"},
        {u"  beta ,alpha  ", u"alpha beta"},  // the blank before the comma ends last: trimmed
        {u"beta,", u""},
        {u",alpha", u""},
        {u" ,alpha", u""},  // the comma is first once the text is trimmed
        {u"alpha beta", u""},
        {u"", u""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ReorderAtFirstComma(cases[i].text), cases[i].expected) << "case " << i;
    }
}

}  // namespace
}  // namespace kj
