#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "execute/message_boxes.h"

namespace kj::test {

struct ShownBox {
    std::u16string text;
    int style;
    std::u16string title;
    bool operator==(const ShownBox&) const = default;
};

// Records every box shown and answers from a script; a box the script did not
// foresee is answered as its default button would be (OK, Yes, or No where
// the style makes the second button the default).
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    void SetNextAnswer(MessageBoxAnswer answer) { answers_.push_back(answer); }
    // Called while each box is open, for a look at what is behind it.
    void WhileOpen(std::function<void(const ShownBox&)> look) { look_ = std::move(look); }
    MessageBoxAnswer Show(const std::u16string& text, int style,
                          const std::u16string& title) override;

    const std::vector<ShownBox>& shown() const { return shown_; }

  private:
    std::deque<MessageBoxAnswer> answers_;
    std::vector<ShownBox> shown_;
    std::function<void(const ShownBox&)> look_;
};

}  // namespace kj::test
