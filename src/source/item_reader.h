#pragma once

// Reads the comma-delimited items of a source file, on its bytes.
//
// Separators are a comma and a line end (CR LF, a lone LF or a lone CR); in
// code page 932 none of these bytes, nor the double quote or the space, occurs
// as the second byte of a double-byte character, so the bytes can be cut
// before they are decoded.

#include <string_view>

namespace kj {

class ItemReader {
  public:
    explicit ItemReader(std::string_view bytes);

    // True when only blanks remain: spaces, TABs, CR, LF or the 0x1A end mark.
    // Trailing blank lines therefore start no record.
    bool AtEnd() const { return next_ >= content_end_; }

    // Reads the next item and the one separator after it. An item is present
    // while at least one byte remains, a lone separator included; at the very
    // end of the bytes it is absent and the result is false. The item views
    // the bytes given to the reader.
    bool Next(std::string_view& item);

  private:
    const char* FindSeparator(const char* from) const;
    const char* SkipSeparator(const char* at) const;

    const char* next_;         // where the next item starts
    const char* end_;          // one past the last byte
    const char* content_end_;  // one past the last byte that is not a blank
};

}  // namespace kj
