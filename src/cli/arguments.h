#pragma once

// What the program was asked to do, read from its arguments.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kj::cli {

// Paths stay in UTF-8 as given, to be made native paths without a detour
// through any narrow code page.
struct ConvertRequest {
    std::string source_folder;
    std::string destination;
    bool force = false;   // replace an existing file that is no judgement file
    bool strict = false;  // write nothing when the checks find wrong values
};

struct ConvertAllRequest {
    std::string parent_folder;
    std::string destination_folder;
    unsigned jobs = 0;    // 0: one per processor
    bool force = false;   // replace existing files that are no judgement files
    bool strict = false;  // write no folder's file in which the checks find wrong values
};

struct ShowRequest {
    std::string file;
    bool csv = false;
    bool html = false;                  // a page with the depth profile and the tables
    std::optional<std::string> output;  // -o: a file instead of the standard output
    bool force = false;                 // -o may replace a file show did not write
};

struct HelpRequest {
    std::u16string text;
};

struct VersionRequest {
    std::u16string text;
};

// Arguments that cannot be carried out: why, and how the command is used.
struct ArgumentError {
    std::u16string reason;
    std::u16string usage;
};

using ParsedArguments = std::variant<ConvertRequest, ConvertAllRequest, ShowRequest, HelpRequest,
                                     VersionRequest, ArgumentError>;

// Reads the arguments after the program's name, given in UTF-8. "/?", the
// way Windows' own programs are asked for help, is taken as --help.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// Which of the standard streams must carry UTF-8 bytes as they are written,
// rather than text in the console's code page: both with --utf8, for scripts
// that read UTF-8; the standard output of show --csv and show --html, which
// is a file like one written with -o (UTF-8, as the CSV's byte-order mark and
// the page's charset say).
struct Utf8Streams {
    bool out = false;
    bool err = false;
};
Utf8Streams RequestedUtf8Streams(const std::vector<std::string>& args);

}  // namespace kj::cli
