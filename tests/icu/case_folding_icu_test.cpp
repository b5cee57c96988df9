/*
 * Checks FoldCase against ICU's simple default folding over all 65536 UTF-16 units, lone
 * surrogates included.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "text/case_folding.h"

namespace kj {
namespace {

TEST(CaseFoldingAgainstIcu, EveryUnitFoldsAsIcuFoldsIt) {
    // A char16_t counter would wrap from 0xFFFF to 0 and never end the loop.
    for (char32_t c = 0; c < 0x10000; ++c) {
        const char16_t unit = static_cast<char16_t>(c);
        EXPECT_EQ(unsigned(FoldCase(unit)), unsigned(u_foldCase(c, U_FOLD_CASE_DEFAULT)))
            << "U+" << std::hex << unsigned(c);
    }
}

}  // namespace
}  // namespace kj
