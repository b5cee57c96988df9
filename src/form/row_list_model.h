#pragma once

// A list of rows as both windows draw it: the rows, the highlighted one, the
// row at the top of the list's box and the row under the pointer. When the
// rows are read again, the row the user is looking at keeps its place in
// the box: the one under the pointer, else the highlighted one, else the
// top row. The folder lists and the file list are such lists.

#include <filesystem>
#include <string>
#include <vector>

#include "form/list_drawing.h"

namespace kj::form {

struct ListRow {
    std::filesystem::path path;  // the folder or file the row stands for
    std::u16string name;         // what the row shows, whole
    int level = 0;               // how far in it is drawn, 0 outermost
    bool open = false;           // a folder on the way down to the opened one

    bool operator==(const ListRow&) const = default;
};

// Where a row's parts stand across a row `height` pixels high, from its left
// edge: in a folder list the small folder, as far in as the row's level and
// 2 pixels below its top, then the name; in the file list the name alone.
struct RowPlaces {
    int glyph_left = 0;
    int glyph_size = 0;  // the folder's square
    int text_left = 0;
};
RowPlaces PlacesInRow(const ListRow& row, int height, bool folders);

// The names of the folders, or of the ordinary files, within a folder, those
// the system hides left out, in name order (NameBefore); none when it cannot
// be listed.
enum class Listed { Folders, Files };
std::vector<std::filesystem::path> ListedNames(const std::filesystem::path& folder, Listed kind);

class RowListModel {
  public:
    RowListModel() = default;
    virtual ~RowListModel() = default;
    RowListModel(const RowListModel&) = delete;
    RowListModel& operator=(const RowListModel&) = delete;

    const std::vector<ListRow>& Rows() const { return rows_; }
    // -1 when no row is highlighted.
    int Highlighted() const { return highlighted_; }
    int Top() const { return top_; }

    // What the window tells the list: how many whole rows its box shows,
    // that the user scrolled, which row the pointer is over (-1 for none).
    void SetPageRows(int rows);
    void ScrolledTo(int top);
    void PointerAt(int row);
    // A click on a row, or the highlight moved onto it with the keys.
    virtual void Choose(int row) = 0;
    // Enter or a double click on a row.
    virtual void Open(int row) = 0;

    // Draws the list: now, and whenever what it shows has changed. Told
    // whether the rows changed since it last drew, the window puts its rows
    // in again only then, and otherwise only its highlight and scrolling.
    void OnShown(ListDrawing::Draw draw) { drawing_.Set(std::move(draw)); }

  protected:
    // The rows read again: the row the user looks at stays where it stands
    // in the box; `highlight` names the highlighted row (empty for none).
    void Reread(std::vector<ListRow> rows, const std::filesystem::path& highlight);
    // Other rows, or another highlight: a highlighted row out of sight is
    // centred in the box, one in sight stays where it is.
    void Show(std::vector<ListRow> rows, const std::filesystem::path& highlight);
    void ShowFromTop(std::vector<ListRow> rows);
    void Highlight(int row);
    // The row standing for the path, -1 when none does.
    int RowOf(const std::filesystem::path& path) const;
    // Tells the window to draw the list again, as the model has it.
    void Redraw() { drawing_.Now(); }

  private:
    bool InSight(int row) const;
    // A row out of sight is centred in the box; else the rows stay.
    void BringIntoSight(int row);
    void SetTop(int top);

    std::vector<ListRow> rows_;
    int highlighted_ = -1;
    int top_ = 0;
    int page_ = 1;
    int pointer_ = -1;
    ListDrawing drawing_;
};

}  // namespace kj::form
