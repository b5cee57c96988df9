/*
 * Turns the text of the mount table into drives: mount points are cut out, unescaped, normalised
 * and sorted, then matched with the letters an earlier table gave. The same list of mount points
 * decides whether a folder's medium is still there. Drives gets both a first list and the function
 * that makes a fresh one from a given table.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/folder_paths.h"
#include "platform/native_path.h"
#include "platform/posix/mount_table.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// A mount point as /proc/self/mounts writes it: blanks, tabs, line ends and
// backslashes stand as three-digit octal escapes.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size();
        // The first digit stops at 3 so that the value fits a byte: "\040" gives 4 * 8 = 32, a
        // blank. Anything else is kept as it stands.
        if (octal && field[i + 1] >= '0' && field[i + 1] <= '3' && field[i + 2] >= '0' &&
            field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

const fs::path kMediaFolders[] = {"/media", "/run/media", "/mnt"};

bool InMediaFolder(const fs::path& folder) {
    for (const fs::path& media : kMediaFolders) {
        // The media folder itself does not count: a file system mounted right at /mnt gets no
        // letter.
        if (folder != media && IsUnder(folder, media)) return true;
    }
    return false;
}

}  // namespace

std::string ReadMountTable() {
    // If the table cannot be opened the text is empty, which leaves C: as the only drive.
    std::ifstream in("/proc/self/mounts");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> MediaMountPoints(std::string_view mount_table) {
    std::set<fs::path> found;
    std::istringstream lines{std::string(mount_table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mount_point;
        // Unescaping waits until the fields are split, or a blank in a name would cut it short.
        if (!(fields >> device >> mount_point)) continue;
        const fs::path folder = NormalFolder(Unescape(mount_point));
        if (InMediaFolder(folder)) found.insert(folder);
    }
    return {found.begin(), found.end()};
}

bool MediumMounted(const fs::path& folder, std::string_view mount_table) {
    const fs::path normal = NormalFolder(folder);
    if (!InMediaFolder(normal)) return true;
    for (const fs::path& mount_point : MediaMountPoints(mount_table)) {
        // A mount at "/" is not in this list, so it cannot vouch for a bare folder under /mnt.
        if (IsUnder(normal, mount_point)) return true;
    }
    return false;
}

bool IsDriveRootReady(const fs::path& root) {
    // Reading the mount table costs little, and only media drives need it.
    return CanListFolder(root) &&
           (!InMediaFolder(NormalFolder(root)) || MediumMounted(root, ReadMountTable()));
}

std::vector<Drive> DrivesOfMountTable(const std::vector<Drive>& table,
                                      std::string_view mount_table) {
    std::vector<Drive> now = {{'C', "/"}};
    char next = 'D';
    // Letters start after the highest in the table, gaps unused: with C and F known, the next is
    // G.
    for (const Drive& drive : table) next = std::max(next, static_cast<char>(drive.letter + 1));
    for (const fs::path& mount_point : MediaMountPoints(mount_table)) {
        const auto known = std::find_if(table.begin(), table.end(), [&](const Drive& drive) {
            return NormalFolder(drive.root) == mount_point;
        });
        if (known != table.end()) {
            now.push_back(*known);
        } else if (next <= 'Z') {
            // Once Z is given, further unknown mount points are left out.
            now.push_back({next++, mount_point});
        }
    }
    return now;
}

namespace {

std::vector<Drive> SystemDrivesNow(const std::vector<Drive>& table) {
    return DrivesOfMountTable(table, ReadMountTable());
}

}  // namespace

std::u16string DriveLabel(const Drive& drive) {
    const fs::path root = drive.root.lexically_normal();
    // "/media/usb/" ends in an empty name, so its parent path gives "usb"; "/" has neither and is
    // labelled by its root.
    fs::path name = root.has_filename() ? root.filename() : root.parent_path().filename();
    if (name.empty()) name = root.root_path();
    return PathText(name);
}

Drives Drives::FromSystem() {
    Drives drives(SystemDrivesNow({}), SystemDrivesNow);
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (!error) drives.StartIn(working);
    return drives;
}

}  // namespace kj
