#pragma once

// A batch dialog as a window shows it: it starts the batch, then its timer
// takes what happened until the dialog closes, and a user's clicks come in
// between.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "form/batch_dialog.h"

namespace kj::test {

class DialogDriver : public form::BatchView {
  public:
    // Runs the dialog until it closes; `each_tick` is called after every
    // look, for the user's clicks. The user presses 閉じる at the end.
    void Run(form::BatchDialogModel& batch,
             const std::function<void(form::BatchDialogModel&)>& each_tick = {}) {
        closed = false;
        batch.Start(*this);
        while (!closed) {
            batch.Poll();
            if (each_tick) each_tick(batch);
            if (batch.Ended() && !closed) batch.CloseRequested();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void RowsChanged(std::size_t, std::size_t) override { ++row_changes; }
    void StateChanged() override { ++state_changes; }
    void Close() override {
        closed = true;
        ++closes;
    }
    void CopyText(const std::u16string& text) override { copied = text; }

    bool closed = false;
    int closes = 0;
    int row_changes = 0;
    int state_changes = 0;
    std::u16string copied;
};

}  // namespace kj::test
