#pragma once

// Reads the comma-delimited items of a source file, on its bytes.
//
// Separators are a comma and a line end (CR LF, a lone LF or a lone CR); in
// code page 932 none of these bytes, nor the double quote or the space, occurs
// as the second byte of a double-byte character, so the bytes can be cut
// before they are decoded.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kj::old {

// The size of `bytes` without its blank tail: the spaces, TABs, CRs, LFs and
// 0x1A end marks after the last other byte.
std::size_t ContentSize(std::string_view bytes);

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
    //
    // Defined here so that the record loops can inline it: it runs once per
    // item and is most of the time of a conversion.
    bool Next(std::string_view& item) {
        const char* at = next_;
        if (at == end_) return false;
        while (*at == ' ') {
            if (++at == end_) break;
        }
        if (at != end_ && *at == '"') return NextQuoted(at, item);
        const char* stop = FindSeparator(at);
        item = std::string_view(at, static_cast<std::size_t>(stop - at));
        next_ = SkipSeparator(stop);
        return true;
    }

  private:
    bool NextQuoted(const char* quote, std::string_view& item);

    // The first separator at or after `from`, or the end. The separators are
    // found 64 bytes at a time, as one bit each in `bits_`; items are short, so
    // most are found in the bits already there. `from` never moves backwards.
    const char* FindSeparator(const char* from) {
        if (from - block_ >= kBlockSize) LoadBlock(from);
        std::uint64_t bits = bits_ & (~std::uint64_t{0} << (from - block_));
        while (bits == 0) {
            if (end_ - block_ <= kBlockSize) return end_;
            LoadBlock(block_ + kBlockSize);
            bits = bits_;
        }
        return block_ + std::countr_zero(bits);
    }
    void LoadBlock(const char* block);

    const char* SkipSeparator(const char* at) const {
        if (at == end_) return at;
        if (*at == '\r' && at + 1 != end_ && at[1] == '\n') return at + 2;
        return at + 1;
    }

    const char* next_;         // where the next item starts
    const char* end_;          // one past the last byte
    const char* content_end_;  // one past the last byte that is not a blank

    static constexpr std::ptrdiff_t kBlockSize = 64;
    const char* block_;  // the bytes whose separators `bits_` marks, from here on
    std::uint64_t bits_;
};

}  // namespace kj::old
