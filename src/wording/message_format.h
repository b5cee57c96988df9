#pragma once

// How every message writes a number, a quoted name and a place in a source
// file, so that all texts a user reads look alike.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "failures/source_place.h"

namespace kj {

// "73", "-5".
std::u16string Number(std::int64_t value);

// "12": how many of something there are.
std::u16string Count(std::size_t count);

// "32,767": the digits in groups of three, as limits are written.
std::u16string GroupedNumber(std::int64_t value);

// A value as a message shows it: whole when short, else its first
// characters, "…" and its length, so that a value of any length makes a
// message that fits a window and a line. `length` is the whole value's
// length in characters when `text` holds only its start.
std::u16string ShownValue(std::u16string_view text, std::int64_t length = 0);

// 「name」, the text or the path as the user sees it.
std::u16string Quoted(std::u16string_view text);
std::u16string QuotedPath(const std::filesystem::path& path);

// "X5.txt の 12 番目のレコード、3 番目の項目" when a record and an item apply,
// "X5.txt の 12 番目のレコード" when a record does, "X5.txt" otherwise.
std::u16string SourcePlaceText(std::u16string_view file, std::int64_t record, std::int64_t item);

// The same of the place a text was read at; `{place.file, place.record}`
// names its record alone.
std::u16string SourcePlaceText(const SourcePlace& place);

}  // namespace kj
