#pragma once

// Modal message boxes, given by text, style number and title. The window
// shows real boxes; tests answer from a script.

#include <string>

namespace kj {

// Style numbers are sums of these flags; the first button is the default.
inline constexpr int kStyleOkOnly = 0;
inline constexpr int kStyleYesNo = 4;
inline constexpr int kStyleQuestion = 32;
inline constexpr int kStyleExclamation = 48;
inline constexpr int kStyleInformation = 64;

// Answers: the button the user chose.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Shown by every box that names no title of its own.
inline constexpr char16_t kApplicationTitle[] = u"Kalvor V4 -> 液状化判定ﾌｧｲﾙ";

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows the box and returns the answer once the user has closed it.
    virtual int Show(const std::u16string& text, int style, const std::u16string& title) = 0;
};

}  // namespace kj
