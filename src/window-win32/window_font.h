#pragma once

// The window's font: the table's face, "System", 13.5 points, Japanese
// character set, when the system has that face under any of its names;
// otherwise the face Windows gives dialogs, then a Japanese face made for
// screens, then any face the system lists for Japanese. A face is taken only
// when it holds every glyph of both a Latin and a Japanese text: a face
// without Latin letters draws a path as a row of boxes.

#include <optional>
#include <string>
#include <vector>

#include "window-win32/windows_api.h"

namespace kj::win32 {

// The face the window uses on this system, as the system names it.
std::wstring WindowFontFace();

// The font at the window's dots per inch; the caller deletes it.
HFONT CreateWindowFont(const std::wstring& face, UINT dpi);

// The pieces of that choice, for their tests.

// True when the system has a face of this name, in any of its languages
// ("IPAGothic" and "IPAゴシック" are one face).
bool HasFace(const std::wstring& face);
// The face the system draws when asked for `face`, by the name the system
// gives it, when that face holds every glyph of "A_g" and of "あ漢ｶ".
std::optional<std::wstring> CoveringFace(const std::wstring& face);
// The first of `candidates` CoveringFace takes, by the system's name for it.
std::optional<std::wstring> FirstCoveringFace(const std::vector<std::wstring>& candidates);
// The letter height in pixels the window draws `face` at: the one its size
// asks for, unless the face draws no underscore there (the hinting of some
// Japanese faces leaves "_" without a single pixel at some sizes), then the
// nearest that shows it within its line, smaller sizes first.
int LetterHeight(const std::wstring& face, UINT dpi);

}  // namespace kj::win32
