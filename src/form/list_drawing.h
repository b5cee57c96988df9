#pragma once

// The window's drawing of one list: a list calls it whenever what it shows
// changed, telling whether its rows changed since the window last drew, so
// that the window puts its rows in again only then.

#include <functional>
#include <utility>

namespace kj::form {

class ListDrawing {
  public:
    using Draw = std::function<void(bool rows_changed)>;

    // Draws now, and from then on whenever the list calls.
    void Set(Draw draw) {
        draw_ = std::move(draw);
        rows_changed_ = true;
        Now();
    }
    void RowsChanged() { rows_changed_ = true; }
    void Now() {
        if (draw_) draw_(std::exchange(rows_changed_, false));
    }

  private:
    Draw draw_;
    bool rows_changed_ = true;
};

}  // namespace kj::form
