#include "support/scripted_message_boxes.h"

namespace kj::test {

int ScriptedMessageBoxes::Show(const std::u16string& text, int style, const std::u16string& title) {
    shown_.push_back({text, style, title});
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return (style & kStyleYesNo) ? kAnswerYes : kAnswerOk;
}

}  // namespace kj::test
