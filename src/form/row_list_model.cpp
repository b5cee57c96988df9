/*
 * Reads a folder's names, places the parts of a row, and keeps a list's scrolling steady while its
 * rows, highlight or page size change. New rows are flagged to the drawing before Redraw, so that
 * one draw refills the window's rows. The top row goes through SetTop, or back to 0, after each
 * change of rows, so it never points past them.
 */
#include "form/row_list_model.h"

#include <algorithm>
#include <system_error>

#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/name_order.h"

namespace kj::form {

namespace fs = std::filesystem;

std::vector<fs::path> ListedNames(const fs::path& folder, Listed kind) {
    std::vector<fs::path> names;
    std::error_code error;
    // A failed open or step ends the loop and the names read until then are returned; an entry
    // whose kind cannot be read is left out.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind_error;
        const bool wanted = kind == Listed::Folders ? it->is_directory(kind_error)
                                                    : it->is_regular_file(kind_error);
        if (wanted && !IsHiddenFile(it->path())) names.push_back(it->path().filename());
    }
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

RowPlaces PlacesInRow(const ListRow& row, int height, bool folders) {
    if (!folders) return {.text_left = 2};
    const int glyph = height - 4;
    // Each level moves the folder in by three quarters of its size: height 20 at level 2 gives
    // size 16, left 26 and text at 45.
    const int left = 2 + row.level * (glyph * 3 / 4);
    return {.glyph_left = left, .glyph_size = glyph, .text_left = left + glyph + 3};
}

void RowListModel::SetPageRows(int rows) {
    if (std::max(1, rows) == page_) return;
    page_ = std::max(1, rows);
    const int before = top_;
    BringIntoSight(highlighted_);
    if (top_ != before) Redraw();
}

void RowListModel::ScrolledTo(int top) {
    SetTop(top);
}

void RowListModel::PointerAt(int row) {
    pointer_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

void RowListModel::Reread(std::vector<ListRow> rows, const fs::path& highlight) {
    if (rows == rows_ && RowOf(highlight) == highlighted_) return;
    // The rows move under what the user is looking at: the row under the
    // pointer, which a click is about to choose; else the highlighted row
    // when it is in sight; else the top row.
    int anchor = top_;
    if (pointer_ >= 0) {
        anchor = pointer_;
    } else if (highlighted_ >= 0 && InSight(highlighted_)) {
        anchor = highlighted_;
    }
    const bool anchored = anchor < static_cast<int>(rows_.size());
    // Copied before the rows are replaced, since the anchor is found again by its path, not its
    // number.
    const fs::path anchor_path = anchored ? rows_[anchor].path : fs::path();
    const int offset = anchor - top_;
    const int pointer_offset = pointer_ - top_;
    if (rows != rows_) {
        rows_ = std::move(rows);
        drawing_.RowsChanged();
    }
    highlighted_ = RowOf(highlight);
    const int now = RowOf(anchor_path);
    // With top 5 and the anchor on row 7 the offset is 2; if its path is now row 9, top becomes 7.
    SetTop(now >= 0 ? now - offset : top_);
    // The pointer has not moved in the box, so the row under it is worked out again from the new
    // top.
    if (pointer_ >= 0) PointerAt(top_ + pointer_offset);
    Redraw();
}

void RowListModel::Show(std::vector<ListRow> rows, const fs::path& highlight) {
    const int pointer_offset = pointer_ - top_;
    if (rows != rows_) {
        rows_ = std::move(rows);
        drawing_.RowsChanged();
    }
    highlighted_ = RowOf(highlight);
    BringIntoSight(highlighted_);
    if (pointer_ >= 0) PointerAt(top_ + pointer_offset);
    Redraw();
}

void RowListModel::ShowFromTop(std::vector<ListRow> rows) {
    rows_ = std::move(rows);
    drawing_.RowsChanged();
    highlighted_ = -1;
    const int pointer_offset = pointer_ - top_;
    top_ = 0;
    if (pointer_ >= 0) PointerAt(pointer_offset);
    Redraw();
}

void RowListModel::Highlight(int row) {
    highlighted_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    BringIntoSight(highlighted_);
    Redraw();
}

int RowListModel::RowOf(const fs::path& path) const {
    if (path.empty()) return -1;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (IsSamePath(rows_[row].path, path)) return static_cast<int>(row);
    }
    return -1;
}

bool RowListModel::InSight(int row) const {
    return row >= top_ && row < top_ + page_;
}

void RowListModel::BringIntoSight(int row) {
    // With 10 rows a page, row 20 out of sight gives top 16. Otherwise SetTop still clamps the old
    // top, which fewer rows may have left too far down.
    SetTop(row >= 0 && !InSight(row) ? row - (page_ - 1) / 2 : top_);
}

void RowListModel::SetTop(int top) {
    const int last = std::max(0, static_cast<int>(rows_.size()) - page_);
    top_ = std::clamp(top, 0, last);
}

}  // namespace kj::form
