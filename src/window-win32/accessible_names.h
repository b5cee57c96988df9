#pragma once

// The names screen readers say for Windows' own controls. A reader asks a
// control for its object (WM_GETOBJECT); the system's own object would name
// a path box by the label before it, ":" and all, a list not at all, and a
// drive list by the drive it shows. The control answers with the system's
// object, named and described as the window names it; everything else, the
// rows of a list included, is the system's. Windows' newer interface to
// readers is told the same names through the system's annotations.

#include <string>

#include "window-win32/windows_api.h"

namespace kj::win32 {

// For as long as the control lives. A `grouping` (a frame the window draws
// itself) is told as such, whatever the system takes it for.
void NameForScreenReaders(HWND control, const std::wstring& name, const std::wstring& description,
                          bool grouping = false);

}  // namespace kj::win32
