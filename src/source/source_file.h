#pragma once

// Finding the source files of a folder, and reading one of them as a stream
// of bytes.

#include <filesystem>
#include <optional>
#include <string_view>

#include "failures/failure.h"
#include "platform/file_reading.h"
#include "source/record_reader.h"

namespace kj {

// The file `name` in `folder` when present: an ordinary file, not hidden.
// When the exact name is absent, a name that matches ignoring letter case
// (the smallest in byte order of several). Absent only when nothing is
// there: a name that holds something else (a folder, a pipe, a device, a
// link to nothing) with no file of the name beside it is a SourceNotFile
// failure; a folder whose names cannot be looked at or listed is a
// SourceFolderUnreadable one, and a name the system cannot examine (a loop
// of symbolic links) a SourceUnreadable one, each with the system's reason.
Result<std::optional<std::filesystem::path>> FindSourceFile(const std::filesystem::path& folder,
                                                            std::string_view name);

// The four source files of a folder, each found once for the whole run.
struct SourceFiles {
    std::optional<std::filesystem::path> title;
    std::optional<std::filesystem::path> layers;
    std::optional<std::filesystem::path> x5;
    std::optional<std::filesystem::path> x100;
};

Result<SourceFiles> FindSourceFiles(const std::filesystem::path& folder);

// An open file as the bytes a RecordReader reads.
class FileSource final : public ByteSource {
  public:
    [[nodiscard]] std::error_code Open(const std::filesystem::path& file) {
        return reader_.Open(file);
    }
    [[nodiscard]] std::error_code Read(std::span<char> into, std::size_t& got) override {
        return reader_.Read(into, got);
    }

  private:
    FileReader reader_;
};

}  // namespace kj
