#pragma once

// The Execute command's message boxes as Windows shows them: its style
// numbers are Windows' own flags and its answers Windows' own button numbers,
// so they pass through unchanged, and the buttons read in the system's
// language.

#include "execute/message_boxes.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class Win32MessageBoxes : public MessageBoxes {
  public:
    // Boxes are modal to the owner once it is set.
    void SetOwner(HWND owner) { owner_ = owner; }
    MessageBoxAnswer Show(const std::u16string& text, int style,
                          const std::u16string& title) override;

  private:
    HWND owner_ = nullptr;
};

}  // namespace kj::win32
