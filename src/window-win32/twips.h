#pragma once

// The window is laid out in twips (1/1440 inch), converted through the
// window's own dots per inch: 15 twips a pixel at 96, 10 at 144 (150 %).

#include "form/form_layout.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

using TwipsRect = form::TwipsPlace;

inline int TwipsToPixels(int twips, UINT dpi) {
    return ::MulDiv(twips, static_cast<int>(dpi), 1440);
}

}  // namespace kj::win32
