/*
 * Builds the section headings from a record count; the table pair uses ASCII brackets after a
 * space, the page pair full-width brackets without one, so both pairs change together.
 */
#include "wording/judgement_captions.h"

#include "wording/message_format.h"

namespace kj {

std::u16string LayersTableHeading(std::size_t count) {
    return u"層の深度 (LAYER " + Count(count) + u" 件)";
}

std::u16string PointsTableHeading(std::size_t count) {
    return u"深度ポイント (POINT " + Count(count) + u" 件)";
}

std::u16string LayersPageHeading(std::size_t count) {
    return u"層の深度（LAYER " + Count(count) + u" 件）";
}

std::u16string PointsPageHeading(std::size_t count) {
    return u"深度ポイント（POINT " + Count(count) + u" 件）";
}

}  // namespace kj
