#pragma once

// The captions a judgement file's contents are shown under: the table of
// show, the spreadsheet and the report name the same things alike.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "output/judgement_layout.h"

namespace kj {

inline constexpr char16_t kDepthCaption[] = u"深度";
inline constexpr char16_t kTitleCaption[] = u"タイトル";
// The report's heading when the file's title is blank.
inline constexpr char16_t kNoTitle[] = u"（タイトルなし）";
// What the report's file name stands after.
inline constexpr char16_t kJudgementFileCaption[] = u"液状化判定ﾌｧｲﾙ";
// A value column of the depth profile that holds no number.
inline constexpr char16_t kNoValues[] = u"値なし";
// The report's list of what the depth checks found.
inline constexpr char16_t kDepthWarningsCaption[] = u"深度の確認";
inline constexpr char16_t kProfileCaption[] =
    u"深度分布: 深度は下向き、各列の値は上の目盛り。点は深度ポイント、"
    u"空欄は描かず、破線は層の深度。";
// What follows it when the depth checks found something.
inline constexpr char16_t kWarnedCaption[] = u"橙の輪と線は深度に確認の要る所。";

// Where each value column of a point comes from, in the record's order.
inline constexpr std::array<std::u16string_view, kPointValues> kValueColumnSources = {
    u"X5 項目3", u"X100 項目15", u"X100 項目18", u"X100 項目19", u"X100 項目22", u"X100 項目35",
};
// The same as the value columns' headings in the terminal's table and the
// spreadsheet: the source file and, in brackets, its item.
inline constexpr std::array<std::u16string_view, kPointValues> kValueColumnCaptions = {
    u"X5(3)", u"X100(15)", u"X100(18)", u"X100(19)", u"X100(22)", u"X100(35)",
};

// The sections' headings with their counts: "層の深度 (LAYER 3 件)" in the
// terminal's table, "層の深度（LAYER 3 件）" on the report's page.
std::u16string LayersTableHeading(std::size_t count);
std::u16string PointsTableHeading(std::size_t count);
std::u16string LayersPageHeading(std::size_t count);
std::u16string PointsPageHeading(std::size_t count);

}  // namespace kj
