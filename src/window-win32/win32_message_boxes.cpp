#include "window-win32/win32_message_boxes.h"

#include "window-win32/wide_text.h"

namespace kj::win32 {

MessageBoxAnswer Win32MessageBoxes::Show(const std::u16string& text, int style,
                                         const std::u16string& title) {
    // An empty title stays empty: Windows puts its own word only for a null one.
    const int answer =
        ::MessageBoxW(owner_, Wide(text).c_str(), Wide(title).c_str(), static_cast<UINT>(style));
    return static_cast<MessageBoxAnswer>(answer);
}

}  // namespace kj::win32
