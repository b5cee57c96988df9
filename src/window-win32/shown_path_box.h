#pragma once

// The source path box (Text2): shows the chosen folder and never takes the
// focus. A disabled edit would draw its text in the system's grey, whatever
// the window asks, too pale to read; this one is a read-only edit that
// hands the focus back and answers no click, drawn in the system's text
// colour on the system's face of controls. A path longer than the box shows
// its end, the site's own folder; the whole path is the box's tooltip.

#include <string>

#include "window-win32/windows_api.h"

namespace kj::win32 {

class ShownPathBox {
  public:
    // Takes over the read-only edit `box`; its tooltip belongs to `owner`.
    ShownPathBox(HWND box, HWND owner);

    HWND window() const { return box_; }
    void SetText(const std::wstring& text);
    // The colours of the box, for the owner's WM_CTLCOLORSTATIC.
    LRESULT Colour(HDC dc) const;

  private:
    HWND box_;
    HWND tooltip_;
};

}  // namespace kj::win32
