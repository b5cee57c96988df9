#pragma once

// Dots per inch of a window, and the outer size of a window for a client
// size, on every Windows that runs the program: the per-monitor calls where
// the system has them (Windows 10 1607 on), the screen's otherwise.

#include "window-win32/windows_api.h"

namespace kj::win32 {

UINT WindowDpi(HWND window);

// The outer rectangle of a window whose client area is `client`.
RECT OuterRect(RECT client, DWORD style, DWORD ex_style, UINT dpi);

}  // namespace kj::win32
