#pragma once

// A drive list: one entry per drive that is there, "c: [label]" as users
// know drives (the letter alone for a drive without a label). A drive the
// system no longer has (a memory stick pulled out) leaves the list, unless
// it is the one shown, which stays until the list moves off it; a drive
// that comes (back) is listed in its place by its letter; an open drop-down
// is never changed under the user. A choice raises the Change event only
// when the drive shown changes.

#include <functional>
#include <string>
#include <vector>

#include "form/list_drawing.h"
#include "platform/drives.h"

namespace kj::form {

struct DriveEntry {
    char letter;  // upper case
    std::u16string text;

    bool operator==(const DriveEntry&) const = default;
};

class DriveListModel {
  public:
    // Every drive of the table is listed.
    explicit DriveListModel(const Drives& drives);
    DriveListModel(const DriveListModel&) = delete;
    DriveListModel& operator=(const DriveListModel&) = delete;

    const std::vector<DriveEntry>& Entries() const { return entries_; }
    // The entry shown, -1 for none.
    int ShownEntry() const;
    // The drive shown, upper case; '\0' for none.
    char ShownDrive() const { return shown_; }

    // Shows a drive's entry without raising the Change event.
    void ShowQuietly(char letter);
    // The user chose an entry.
    void Choose(int entry);
    // The drop-down list opened or closed.
    void SetOpen(bool open) { open_ = open; }
    // Lists the drives of the table that are there (letters, as
    // Drives::DrivesThere tells them).
    void ListDrives(const std::vector<char>& there);

    void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }
    // Draws the list: now, and whenever what it shows has changed; told
    // whether the entries changed since it last drew.
    void OnShown(ListDrawing::Draw draw) { drawing_.Set(std::move(draw)); }

  private:
    const Drives& drives_;
    std::vector<DriveEntry> entries_;
    char shown_ = '\0';
    bool open_ = false;
    std::function<void()> on_change_;
    ListDrawing drawing_;
};

}  // namespace kj::form
