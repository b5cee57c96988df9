/*
 * Folds ASCII letters by arithmetic and looks up other characters by binary search in a
 * compiled-in table; those without an entry come back unchanged.
 */
#include "text/case_folding.h"

#include <algorithm>
#include <iterator>

namespace kj {
namespace {

struct Fold {
    char16_t from;
    char16_t to;
};

constexpr Fold kFolds[] = {
#include "text/case_folding_table.inc"
};

constexpr bool ByCharacter(const Fold& a, const Fold& b) {
    return a.from < b.from;
}
// The search in FoldCase needs ascending from values, so an unsorted table stops the build.
static_assert(std::is_sorted(std::begin(kFolds), std::end(kFolds), ByCharacter));

}  // namespace

char16_t FoldCase(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    const Fold* found =
        std::lower_bound(std::begin(kFolds), std::end(kFolds), Fold{c, c}, ByCharacter);
    return found != std::end(kFolds) && found->from == c ? found->to : c;
}

}  // namespace kj
