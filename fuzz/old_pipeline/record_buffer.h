#pragma once

// The judgement file laid down in memory, so that it can be written to the
// disk in one piece once every record is complete.

#include <cstdint>
#include <string>
#include <string_view>

namespace kj::old {

class RecordBuffer {
  public:
    // The 1-based byte position of the next write.
    std::int64_t position() const { return static_cast<std::int64_t>(bytes_.size()) + 1; }

    // Writes at the position and moves it on by the width written.
    void Write(std::string_view bytes) { bytes_ += bytes; }
    void WriteSpaces(int count) { bytes_.append(static_cast<size_t>(count), ' '); }

    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace kj::old
