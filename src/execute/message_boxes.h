#pragma once

// Modal message boxes, given by text, style number and title. The window
// shows real boxes; tests answer from a script.

#include <string>

#include "wording/application_title.h"

namespace kj {

// Styles are the platform's own flag numbers, which a Windows window hands to
// the system unchanged: a style is the sum of one button set and one icon
// (a question with Yes and No is 36), and at most one default-button flag.
// Without that flag the first button is the default.
enum MessageBoxStyle : int {
    kStyleOkOnly = 0,  // button sets
    kStyleYesNo = 4,
    kStyleCritical = 16,  // icons
    kStyleQuestion = 32,
    kStyleExclamation = 48,
    kStyleInformation = 64,
    kStyleDefaultSecond = 256,  // the second button (No) is the default
};

constexpr int StyleButtons(int style) {
    return style & 0x0F;
}
constexpr int StyleIcon(int style) {
    return style & 0xF0;
}
constexpr bool StyleDefaultsToSecond(int style) {
    return (style & 0xF00) == kStyleDefaultSecond;
}

// The button the user chose, numbered as the platform numbers it.
enum MessageBoxAnswer : int {
    kAnswerOk = 1,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

// The answer of a user who presses Enter: the box's default button.
constexpr MessageBoxAnswer DefaultAnswer(int style) {
    if (StyleButtons(style) != kStyleYesNo) return kAnswerOk;
    return StyleDefaultsToSecond(style) ? kAnswerNo : kAnswerYes;
}

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows the box and returns the answer once the user has closed it.
    virtual MessageBoxAnswer Show(const std::u16string& text, int style,
                                  const std::u16string& title) = 0;
};

}  // namespace kj
