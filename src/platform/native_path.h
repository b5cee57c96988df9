#pragma once

// Native paths to and from the system's text. On POSIX a path's bytes are
// UTF-8; on Windows they are UTF-16 already. Never build a path from a narrow
// string: on Windows that would read it in the ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace kj {

std::filesystem::path PathFromText(std::u16string_view text);
// Bytes of a POSIX name that are not UTF-8 become U+FFFD.
std::u16string PathText(const std::filesystem::path& path);

// A path given as UTF-8, such as a program argument. On POSIX the bytes are
// the path as they are, UTF-8 or not.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// A path given as a program argument. On Windows a yen sign (U+00A5) is read
// as "\", as the window reads its path boxes: a Japanese font shows the
// separator as one, and so a user types or pastes it. On POSIX, where it is
// an ordinary letter of a name, as PathFromUtf8.
std::filesystem::path PathFromArgument(std::string_view utf8);

// Whether a path text names a place without any drive: on POSIX one that
// begins with "/", on Windows a network path ("\\server\share").
bool IsNativeAbsolute(std::u16string_view text);

// Whether two names of one folder level name the same entry, as the system
// compares them: byte for byte on POSIX, regardless of letter case on Windows.
bool SameNativeName(const std::filesystem::path& a, const std::filesystem::path& b);

// A name's letters in one case, so that names a file system that ignores case
// takes for one entry have the same form: on Windows as the system maps
// letters for its file names, every script included; on POSIX, where the
// system compares bytes, ASCII letters only, which catches the names that
// would clash on a case-insensitive volume or once copied to Windows.
std::u16string CaseFoldedName(const std::filesystem::path& name);

}  // namespace kj
