#pragma once

// The window's font: "System", 13.5 points, Japanese character set. Where no
// face of that name holds Japanese (a Windows that is not Japanese, Wine), a
// Japanese user-interface face stands in, then any face with Japanese.

#include <string>

#include "window-win32/windows_api.h"

namespace kj::win32 {

// The face the window uses on this system.
std::wstring WindowFontFace();

// The font at the window's dots per inch; the caller deletes it.
HFONT CreateWindowFont(const std::wstring& face, UINT dpi);

}  // namespace kj::win32
