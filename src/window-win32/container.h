#pragma once

// The window's background panel (Picture1) and its frames (Frame1 to 3):
// light grey child windows that hold other controls. A frame draws its
// etched border and caption itself. Both pass their controls' notifications
// on to the main window, so that one window procedure handles every event,
// and tell it of mouse movement over the bare panel and of paths dropped on
// them.

#include "window-win32/windows_api.h"

namespace kj::win32 {

// Sent to the main window: the mouse moved over the bare background panel.
inline constexpr UINT kBareMouseMove = WM_APP + 1;
// Sent to the main window: paths were dropped; WPARAM is the HDROP, LPARAM
// the control id of the container or box they were dropped on. The main
// window releases the drop.
inline constexpr UINT kPathsDropped = WM_APP + 2;

class Container {
  public:
    // Registers the window class once per process run (idempotent).
    static void Register(HINSTANCE instance);
    // A frame when `caption` is given, the bare panel otherwise. `grey` is
    // the background, owned by the caller and living as long as the window.
    static HWND Create(HWND parent, int id, const wchar_t* caption, HBRUSH grey);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

// Passes the box's dropped paths on to the main window as kPathsDropped.
void ForwardDrops(HWND box);

}  // namespace kj::win32
