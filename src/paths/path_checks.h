#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "execute/message_boxes.h"
#include "platform/drives.h"

namespace kj {

// What is wrong with a folder path text, in the order the check finds it.
enum class FolderPathProblem {
    None,
    NoDriveName,     // the second character is not ":" (the drive rule)
    Wildcard,        // "*" or "?" in the path
    DoubleBackslash  // an empty folder name ("C:\A\\B")
};

// A folder path text as the check leaves it: `text` normalised as far as the
// check got (trimmed; once the drive rule and the wildcards pass, "\" after
// the colon and at the end), and the first problem found. No side effects:
// whether the drive can be made current is the caller's question.
struct CheckedFolderPath {
    std::u16string text;
    FolderPathProblem problem = FolderPathProblem::None;
    bool end_added = false;  // the "\" at the end was added by the check
};
CheckedFolderPath CheckFolderPath(std::u16string_view path);

// CheckFolderPath with its consequences: rewrites the path text in place into
// the checked form, shows the drive-rule message itself, and makes the path's
// drive the current drive (before an empty folder name is found, as the
// window always did).
bool ValidateFolderPath(std::u16string& path, Drives& drives, MessageBoxes& boxes);

// A path box's text as a path: a yen sign (U+00A5) stands for "\", as code
// page 932 makes of it on a Japanese system, wherever it was typed or pasted.
std::u16string ReadPathBox(std::u16string_view text);

// The first name on the folder's way that holds "\" (possible on POSIX),
// empty when none does: such a folder shown as a path text would name
// another folder.
std::u16string NameHoldingBackslash(const std::filesystem::path& folder);

// Opens and closes the file named by the path text; creates it empty when it
// does not exist, never changes an existing one. No message.
bool IsValidFileName(std::u16string_view path, const Drives& drives);

// IsValidFileName's halves, for a caller that resolves the text once for
// more than the probe: whether the text may name a file at all (not empty,
// not ending with a separator, which names a folder), and the probe of the
// native file it resolved to, with what a caller needs to take back the
// empty file when its run does not finish.
bool MayNameFile(std::u16string_view path);
struct ProbedFile {
    bool valid = false;              // the file could be opened and closed
    bool created = false;            // the probe made it, empty
    std::filesystem::path native{};  // the file probed
};
ProbedFile ProbeFile(const std::filesystem::path& file);

}  // namespace kj
