/*
 * Texts with drive letters become native paths here and back again, from a table of letters and
 * roots and a remembered folder per letter. The constructor and DrivesThere store letters in upper
 * case and roots in absolute normal form, which Find and Holding rely on. Resolve and ResolveWay
 * share ResolveAlong, which picks a root and a starting folder and lets Walk apply the text name
 * by name. SetCurrentDrive and SetCurrentFolder ask the system first and record the change only
 * once it has agreed.
 */
#include "platform/drives.h"

#include <algorithm>
#include <system_error>

#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/native_path.h"

namespace kj {
namespace fs = std::filesystem;
namespace {

char Upper(char letter) {
    return (letter >= 'a' && letter <= 'z') ? letter - 'a' + 'A' : letter;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

fs::path Under(const fs::path& root, const std::vector<fs::path>& names) {
    fs::path path = root;
    for (const fs::path& name : names) path /= name;
    return path;
}

// The folder reached from `base` (a folder under `root`) by the path text
// `rest`: "." stays, ".." goes up but never above the drive's root. When
// `way` is given, it receives the path reached at the end of each piece of
// `rest` between backslashes that is not empty.
fs::path Walk(const fs::path& root, const fs::path& base, std::u16string_view rest,
              std::vector<fs::path>* way) {
    // Working on the names below the root is what stops ".." there: with no names left there is
    // nothing to pop. From /home/u under "/", the text "..\x/y" pops to [home], then pushes x and
    // y, giving /home/x/y.
    std::vector<fs::path> parts = NamesBelow(base, root);
    std::size_t start = 0;
    std::size_t piece_start = 0;
    // The bound includes rest.size(), so an empty text or one ending in a separator gets a last
    // round with an empty name, which changes nothing.
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        const std::u16string_view name = rest.substr(start, end - start);
        if (name == u"..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!name.empty() && name != u".") {
            parts.push_back(PathFromText(name));
        }
        // Only a backslash or the end closes a piece, so "x/y" is one step; comparing with
        // piece_start, not start, keeps the names before a slash in that piece.
        if (end == rest.size() || rest[end] == u'\\') {
            if (way != nullptr && end > piece_start) way->push_back(Under(root, parts));
            piece_start = end + 1;
        }
        start = end + 1;
    }
    return Under(root, parts);
}

}  // namespace

Drives::Drives(std::vector<Drive> table, DriveLook look) : Drives(std::move(table)) {
    look_ = std::move(look);
}

Drives::Drives(std::vector<Drive> table) : table_(std::move(table)) {
    for (Drive& drive : table_) {
        drive.letter = Upper(drive.letter);
        drive.root = AbsoluteNormalFolder(drive.root);
        current_folders_.emplace_back(drive.letter, drive.root);
    }
    for (const Drive& drive : table_) {
        if (IsReady(drive.letter)) {
            current_ = drive.letter;
            return;
        }
    }
    // With no drive ready the first letter still becomes current; an empty table leaves the
    // default 'C', which Find then does not know.
    if (!table_.empty()) current_ = table_.front().letter;
}

const std::vector<Drive>& Drives::table() const {
    return table_;
}

std::vector<char> Drives::DrivesThere() {
    std::vector<char> there;
    if (!look_) {
        for (const Drive& drive : table_) there.push_back(drive.letter);
        return there;
    }
    std::vector<Drive> now = look_(table_);
    for (Drive& drive : now) {
        drive.letter = Upper(drive.letter);
        // A letter already in the table keeps its root and its current folder, whatever root the
        // look reports for it.
        if (Find(drive.letter) != nullptr) continue;
        // The new drive goes before the first higher letter: D joins C and E between them.
        // Inserting may move the table's elements, so pointers from Find or Holding must not be
        // kept across this call.
        const auto after = std::find_if(table_.begin(), table_.end(),
                                        [&](const Drive& d) { return d.letter > drive.letter; });
        table_.insert(after, {drive.letter, AbsoluteNormalFolder(drive.root)});
        current_folders_.emplace_back(drive.letter, AbsoluteNormalFolder(drive.root));
    }
    for (const Drive& drive : table_) {
        if (std::any_of(now.begin(), now.end(),
                        [&](const Drive& d) { return d.letter == drive.letter; })) {
            there.push_back(drive.letter);
        }
    }
    return there;
}

bool Drives::IsReady(char letter) const {
    const Drive* drive = Find(letter);
    return drive != nullptr && IsDriveRootReady(drive->root);
}

char Drives::CurrentDrive() const {
    return current_;
}

fs::path Drives::CurrentFolder(char letter) const {
    for (const auto& [drive, folder] : current_folders_) {
        if (drive == Upper(letter)) return folder;
    }
    return {};
}

bool Drives::SetCurrentDrive(char letter) {
    const Drive* drive = Find(letter);
    if (drive == nullptr || !IsReady(drive->letter)) return false;
    fs::path& folder = FolderOf(drive->letter);
    std::error_code error;
    // The working directory moves before current_ is set, so a failure here and at the root leaves
    // the old drive current.
    fs::current_path(folder, error);
    if (error) {
        // The drive's current folder has gone since it was set: back to the root.
        error.clear();
        fs::current_path(drive->root, error);
        if (error) return false;
        folder = drive->root;
    }
    current_ = drive->letter;
    return true;
}

bool Drives::SetCurrentFolder(const fs::path& folder) {
    if (folder.empty()) return false;
    const fs::path full = AbsoluteNormalFolder(folder);
    const Drive* drive = Holding(full);
    if (drive == nullptr) return false;
    std::error_code error;
    // On the current drive, entering the folder is itself the test. On another drive the folder is
    // only probed, because the working directory must stay with the current drive.
    if (drive->letter == current_) {
        fs::current_path(full, error);
        if (error) return false;
    } else if (!CanEnterFolder(full)) {
        return false;
    }
    FolderOf(drive->letter) = full;
    return true;
}

std::optional<fs::path> Drives::Resolve(std::u16string_view path_text) const {
    return ResolveAlong(path_text, nullptr);
}

std::optional<std::vector<fs::path>> Drives::ResolveWay(std::u16string_view path_text) const {
    std::vector<fs::path> way;
    if (!ResolveAlong(path_text, &way)) return std::nullopt;
    return way;
}

std::optional<fs::path> Drives::ResolveAlong(std::u16string_view path_text,
                                             std::vector<fs::path>* way) const {
    // System calls taking a null-terminated path would stop at an embedded null and reach a
    // different file.
    if (path_text.find(u'\0') != std::u16string_view::npos) return std::nullopt;
    // Tested before IsNativeAbsolute, so a text with a drive letter goes through the table, and an
    // unknown letter gives nothing.
    if (path_text.size() >= 2 && path_text[1] == u':' && IsAsciiLetter(path_text[0])) {
        const Drive* drive = Find(static_cast<char>(path_text[0]));
        if (drive == nullptr) return std::nullopt;
        const std::u16string_view rest = path_text.substr(2);
        const bool from_root = !rest.empty() && IsSeparator(rest.front());
        // With D at /media/usb and its current folder /media/usb/a, "D:b" gives /media/usb/a/b and
        // "D:\b" gives /media/usb/b.
        return Walk(drive->root, from_root ? drive->root : CurrentFolder(drive->letter), rest, way);
    }
    if (IsNativeAbsolute(path_text)) {
        fs::path native = PathFromText(path_text);
        if (way != nullptr) way->push_back(native);
        return native;
    }
    const Drive* drive = Find(current_);
    if (drive == nullptr) return std::nullopt;
    const bool from_root = !path_text.empty() && IsSeparator(path_text.front());
    return Walk(drive->root, from_root ? drive->root : CurrentFolder(current_), path_text, way);
}

std::u16string Drives::ShowFolder(const fs::path& folder) const {
    if (folder.empty()) return {};
    const fs::path full = AbsoluteNormalFolder(folder);
    const Drive* drive = Holding(full);
    if (drive == nullptr) return PathText(full);
    // The prefix already ends in a backslash, so the loop puts one only between names and a root
    // stays "C:\".
    std::u16string text = {static_cast<char16_t>(drive->letter), u':', u'\\'};
    bool first = true;
    for (const fs::path& part : NamesBelow(full, drive->root)) {
        if (!first) text += u'\\';
        text += PathText(part);
        first = false;
    }
    return text;
}

bool Drives::StartIn(const fs::path& folder) {
    const fs::path full = AbsoluteNormalFolder(folder);
    const Drive* drive = Holding(full);
    if (drive == nullptr) return false;
    // Unlike SetCurrentFolder, this switches the current drive too, and does so without asking the
    // system about the folder.
    current_ = drive->letter;
    FolderOf(drive->letter) = full;
    return true;
}

std::optional<fs::path> Drives::NearestFolder(const fs::path& gone) const {
    const fs::path full = AbsoluteNormalFolder(gone);
    if (const Drive* drive = Holding(full); drive != nullptr && IsDriveRootReady(drive->root)) {
        fs::path folder = full;
        while (folder != drive->root && !CanListFolder(folder)) folder = folder.parent_path();
        return folder;
    }
    // The current drive comes first and again in its table place; the repeat matters little, as
    // the first ready candidate ends the search.
    std::vector<const Drive*> candidates;
    if (const Drive* current = Find(current_)) candidates.push_back(current);
    for (const Drive& drive : table_) candidates.push_back(&drive);
    for (const Drive* drive : candidates) {
        if (!IsDriveRootReady(drive->root)) continue;
        const fs::path folder = CurrentFolder(drive->letter);
        return CanListFolder(folder) ? folder : drive->root;
    }
    return std::nullopt;
}

std::optional<Drive> Drives::DriveHolding(const fs::path& path) const {
    const Drive* drive = Holding(AbsoluteNormalFolder(path));
    if (drive == nullptr) return std::nullopt;
    return *drive;
}

const Drive* Drives::Find(char letter) const {
    for (const Drive& drive : table_) {
        if (drive.letter == Upper(letter)) return &drive;
    }
    return nullptr;
}

const Drive* Drives::Holding(const fs::path& folder) const {
    const Drive* holding = nullptr;
    for (const Drive& drive : table_) {
        // Roots that hold the same folder lie one within the other, so the longer is the deeper:
        // /media/usb/x belongs to /media/usb, not "/". Equal roots leave the earlier drive chosen.
        const bool longer =
            holding == nullptr || drive.root.native().size() > holding->root.native().size();
        if (longer && IsUnder(folder, drive.root)) holding = &drive;
    }
    return holding;
}

// The letter must be upper case and in the table, since it is compared as it stands and Find's
// result is used unchecked. The reference lasts only until current_folders_ grows.
fs::path& Drives::FolderOf(char letter) {
    for (auto& [drive, folder] : current_folders_) {
        if (drive == letter) return folder;
    }
    return current_folders_.emplace_back(letter, Find(letter)->root).second;
}

}  // namespace kj
