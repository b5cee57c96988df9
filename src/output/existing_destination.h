#pragma once

// What already stands where a judgement file is to be written, so that a file
// the user did not mean to replace is never replaced silently.

#include <filesystem>

namespace kj {

enum class ExistingDestination {
    Absent,          // nothing there (a dangling symbolic link included)
    EmptyFile,       // a regular file of no bytes
    JudgementFile,   // a regular file of the judgement file's shape
    OtherFile,       // any other regular file
    NotRegularFile,  // a folder, a device, a FIFO, a socket: nothing to open as a file
};

// Examines the destination, symbolic links followed. Never blocks: a FIFO or
// a device is not opened.
ExistingDestination ExamineDestination(const std::filesystem::path& destination);

}  // namespace kj
