#pragma once

// A text made to fit a line of fixed width by leaving out its middle, so
// that what tells it apart from its neighbours, its end, still shows.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kj {

// Whether a text fits the line it is for; a window answers it with its font
// and the line's width.
using FitsLine = std::function<bool(std::u16string_view text)>;

// `text` itself when it fits; otherwise as much of its start and its end as
// fits around "…". The end from `kept_end` on (a path's last "\" and file
// name) is kept whole, with what of the start still fits; only when that
// part alone is too wide, or there is none (`kept_end` at or past the end),
// is the cut made halfway between the start and the end. A surrogate pair is never split. "…" alone
// when nothing more fits.
std::u16string CutInMiddle(std::u16string_view text, std::size_t kept_end, const FitsLine& fits);

}  // namespace kj
