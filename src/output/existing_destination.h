#pragma once

// What already stands where a judgement file is to be written, so that a file
// the user did not mean to replace is never replaced silently.

#include <filesystem>
#include <system_error>

#include "failures/failure.h"

namespace kj {

enum class ExistingDestination {
    Absent,          // nothing there (a dangling symbolic link included)
    EmptyFile,       // a regular file of no bytes
    JudgementFile,   // a regular file of the judgement file's shape
    OtherFile,       // any other regular file
    NotRegularFile,  // a folder, a device, a FIFO, a socket: nothing to open as a file
    Unreadable,      // a regular file that could not be read, so what it is cannot be told
};

// What was found, and for an unreadable file why it could not be read.
struct ExaminedDestination {
    ExaminedDestination(ExistingDestination found, std::error_code why = {})
        : kind(found), error(why) {}
    bool operator==(ExistingDestination other) const { return kind == other; }

    ExistingDestination kind;
    std::error_code error;
};

// Examines the destination, symbolic links followed, from one reading of
// its start: a file that another program replaces meanwhile is judged whole,
// old or new. Never blocks: a FIFO or a device is not opened.
ExaminedDestination ExamineDestination(const std::filesystem::path& destination);

// Why `destination`, found as `found`, is not replaced without the user's
// word: another program's file, or one that could not be read to tell.
// Nothing for what may be written.
MaybeFailure DestinationRefusal(const ExaminedDestination& found,
                                const std::filesystem::path& destination);

}  // namespace kj
