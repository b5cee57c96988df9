/*
 * Each call records its box before the look callback runs, then uses up one scripted answer, or
 * takes the style's default when none are left.
 */
#include "support/scripted_message_boxes.h"

namespace kj::test {

MessageBoxAnswer ScriptedMessageBoxes::Show(const std::u16string& text, int style,
                                            const std::u16string& title) {
    shown_.push_back({text, style, title});
    if (look_) look_(shown_.back());
    if (!answers_.empty()) {
        const MessageBoxAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return DefaultAnswer(style);
}

}  // namespace kj::test
