#pragma once

// A folder list or the file list: a list box drawn by the window from the
// form's rows, each as far in as its level, a folder row with a small
// folder before its name (pale on the way down to the opened one). A name
// that does not fit loses letters in its middle to "...", keeping its end,
// where the sites of one survey differ, and shows whole as a tooltip while
// the pointer rests on it. A click or a move of the highlight with
// the keys chooses the row it lands on, Enter or a double click opens it;
// the scrolling and the row under the pointer go to the model too.

#include "form/row_list_model.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {

class RowListView {
  public:
    // `folders`: the rows stand for folders and carry the folder glyph.
    RowListView(HWND parent, int id, form::RowListModel& model, bool folders);
    RowListView(const RowListView&) = delete;
    RowListView& operator=(const RowListView&) = delete;

    HWND window() const { return window_; }
    // A notification of the list box (LBN_...).
    void Notified(int code);
    // Enter, while the list has the keyboard.
    void OpenHighlighted() { model_.Open(model_.Highlighted()); }
    void Draw(const DRAWITEMSTRUCT& item) const;
    // Row height for the window's font; the list is in its place by then.
    void SetRowHeight(int pixels);

  private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR id, DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    // Puts in what the model shows: the rows when they changed, the
    // highlight and the top row always.
    void Show(bool rows_changed);
    void ChooseRow(int row);
    int RowAt(LPARAM point) const;
    void PointerOn(int row);

    HWND window_;
    HWND tip_;
    form::RowListModel& model_;
    bool folders_;
    int top_ = 0;            // the top row the model was last told of
    int pointer_row_ = -1;   // the row the tooltip is about
    bool drawing_ = false;   // the window's own changes notify nothing
    bool mouse_ = false;     // a mouse button's own selection, chosen apart
    bool tracking_ = false;  // the pointer's leaving is asked for
};

}  // namespace kj::win32
