#pragma once

// The command behind the Execute button.

#include <cstdint>
#include <string>

#include "dialogs/message_boxes.h"
#include "platform/drives.h"

namespace kj {

inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

inline constexpr char16_t kStatusConverting[] = u"只今変換中！　しばらくお待ちください。";
inline constexpr char16_t kStatusDone[] = u"変換が正常に終了しました。";

// What the command needs of the window.
class ExecuteView {
  public:
    virtual ~ExecuteView() = default;
    virtual std::u16string DestinationText() const = 0;          // Text1
    virtual std::u16string SourceText() const = 0;               // Text2
    virtual void SetStatusText(const std::u16string& text) = 0;  // Label3
    // Text1 takes the focus with its whole text selected.
    virtual void FocusDestinationWithAllSelected() = 0;
    // The source folder list Dir2 takes the focus (Text2 is disabled).
    virtual void FocusSourceFolderList() = 0;
    virtual void SetPointer(int pointer) = 0;  // kPointerDefault or kPointerHourglass
};

// Runs the Execute command once. `conversion_done` is the program's
// ConversionDone, set to 1 after a successful conversion.
void ExecuteCommand(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                    std::int16_t& conversion_done);

}  // namespace kj
