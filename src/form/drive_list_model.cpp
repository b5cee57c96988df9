/*
 * Keeps a drive list's entries and the letter it shows as separate state: the letter is stored
 * alone, and its entry is searched for on demand. Choose reports a new letter to the change
 * handler, ShowQuietly sets one without it, and ListDrives rebuilds the entries from the drive
 * table, filtered by the letters present.
 */
#include "form/drive_list_model.h"

#include <algorithm>

namespace kj::form {
namespace {

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::u16string EntryText(const Drive& drive) {
    std::u16string text = {static_cast<char16_t>(drive.letter - 'A' + 'a'), u':'};
    const std::u16string label = DriveLabel(drive);
    if (!label.empty()) text += u" [" + label + u"]";
    return text;
}

}  // namespace

DriveListModel::DriveListModel(const Drives& drives) : drives_(drives) {
    for (const Drive& drive : drives_.table()) entries_.push_back({drive.letter, EntryText(drive)});
}

int DriveListModel::ShownEntry() const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].letter == shown_) return static_cast<int>(i);
    }
    // Also the answer for a shown letter that no entry carries, such as '\0' before the first
    // choice.
    return -1;
}

void DriveListModel::ShowQuietly(char letter) {
    shown_ = Upper(letter);
    drawing_.Now();
}

void DriveListModel::Choose(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return;
    const char letter = entries_[static_cast<std::size_t>(entry)].letter;
    if (letter != shown_) {
        // Stored before the handler runs, because DriveChosen reads ShownDrive() and may set
        // another letter through ShowQuietly.
        shown_ = letter;
        if (on_change_) on_change_();
    }
    drawing_.Now();
}

void DriveListModel::ListDrives(const std::vector<char>& there) {
    if (open_) return;
    std::vector<DriveEntry> entries;
    for (const Drive& drive : drives_.table()) {
        // The shown drive passes even when absent, so ShownEntry still finds it.
        if (drive.letter != shown_ &&
            std::find(there.begin(), there.end(), drive.letter) == there.end()) {
            continue;
        }
        // An entry kept keeps its text: a drive's label is asked for once.
        const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const DriveEntry& e) {
            return e.letter == drive.letter;
        });
        entries.push_back(kept != entries_.end() ? *kept
                                                 : DriveEntry{drive.letter, EntryText(drive)});
    }
    if (entries == entries_) return;
    entries_ = std::move(entries);
    drawing_.RowsChanged();
    drawing_.Now();
}

}  // namespace kj::form
