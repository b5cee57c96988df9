#pragma once

// Reads the comma-delimited items of a source file in one pass, a chunk of
// bytes at a time, so that memory does not grow with the file: an item that
// is passed over is never held, one that is kept is copied out.
//
// Separators are a comma and a line end (CR LF, a lone LF or a lone CR); in
// code page 932 none of these bytes, nor the double quote or the space, occurs
// as the second byte of a double-byte character, so the bytes can be cut
// before they are decoded.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "text/streamed_number.h"

namespace kj {

// Where the bytes come from: a file, or a text in pieces.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next bytes, at least one unless the source has ended; `got` is 0
    // at the end.
    [[nodiscard]] virtual std::error_code Read(std::span<char> into, std::size_t& got) = 0;
};

inline constexpr std::size_t kDefaultChunkBytes = 64 * 1024;

// Bytes kept of an item unless asked otherwise: every depth and value that
// is a number of ordinary length, and far more than a message quotes.
inline constexpr std::size_t kKeptItemBytes = 256;

// An item of a record to keep, and how many of its bytes.
struct KeptItem {
    int item;  // 1-based within the record
    std::size_t max_bytes = kKeptItemBytes;
};

// What is kept of an item: its first bytes, and for an item longer than
// those, its length and its number read from the whole of it, so that an
// item of any length takes the same small room.
class KeptText {
  public:
    KeptText() = default;
    explicit KeptText(std::string bytes) : bytes_(std::move(bytes)), length_(bytes_.size()) {}

    void Clear() {
        bytes_.clear();
        length_ = 0;
        characters_ = 0;
        trail_pending_ = false;
        number_ = {};
    }
    // The next bytes of the item, of which the first `max_bytes` are kept.
    void Append(std::size_t max_bytes, const char* from, const char* to);

    // The kept bytes: the whole item unless cut().
    const std::string& bytes() const { return bytes_; }
    bool cut() const { return length_ > bytes_.size(); }
    // Of a cut item: its characters, its number and whether it is blank.
    std::uint64_t characters() const { return characters_; }
    const StreamedNumber& number() const { return number_; }

  private:
    void Count(const char* from, const char* to);

    std::string bytes_;
    std::uint64_t length_ = 0;  // bytes of the whole item
    std::uint64_t characters_ = 0;
    bool trail_pending_ = false;  // the last byte counted began a double-byte character
    StreamedNumber number_;
};

class ItemStream {
  public:
    // Reads `source` in chunks of `chunk_bytes` (at least 1).
    explicit ItemStream(ByteSource& source, std::size_t chunk_bytes = kDefaultChunkBytes);
    ItemStream(const ItemStream&) = delete;
    ItemStream& operator=(const ItemStream&) = delete;

    // The offset in the file of the next item, spaces before it included.
    std::int64_t offset() const { return chunk_offset_ + (next_ - chunk_); }

    // One past the last byte read so far that is not blank: a space, TAB,
    // CR, LF or the 0x1A end mark. Once the file has ended, of the whole file.
    std::int64_t content_end() const { return content_end_; }

    // True when the file is known to hold nothing but blanks from the next
    // item on: its end has been read. Reads the next chunk when the current
    // one is used up, and otherwise does not read ahead.
    bool OnlyBlanksRemain();

    // Reads the next item into `text`, at most `max_bytes` of it (the rest is
    // passed over), and the one separator after it. An item is present while
    // at least one byte remains, a lone separator included; at the very end
    // of the file it is absent and the result is false.
    bool Keep(KeptText& text, std::size_t max_bytes);

    // Passes over the next `count` items; returns how many were present.
    int Skip(int count);

    // Reads a record of `items` items, the `kept` ones (ascending) into
    // `texts` as Keep does, passing over the others; false when the file
    // ends inside it.
    bool ReadRecord(int items, std::span<const KeptItem> kept, std::span<KeptText> texts);

    // Passes up to `most` whole records of `items` items, as long as each
    // starts before the end of the content read so far and they lie in the
    // chunk without a double quote; returns how many. Reading stops at a
    // record boundary, and a record it cannot pass so is left for ReadRecord.
    int PassRecords(int items, int most);

    // Reads on, dropping the bytes, until one that is not blank is found at
    // or after `offset`, or the file ends; true when one was found. The
    // items between are lost: the stream serves nothing after this.
    bool HasContentFrom(std::int64_t offset);

    // Reads to the end of the file, dropping the bytes.
    void Drain();

    // Why reading stopped before the end of the file, if it did; the stream
    // then behaves as if the file had ended there.
    std::error_code error() const { return error_; }

  private:
    static constexpr std::ptrdiff_t kBlockBytes = 64;

    bool Refill();
    void ReadItem(KeptText* text, std::size_t max_bytes);
    void ReadUnquoted(KeptText* text, std::size_t max_bytes);
    void ReadQuoted(KeptText* text, std::size_t max_bytes);
    void PassSeparator();
    bool PassQuoteFreeItems(int wanted, int& passed);
    bool ReadQuoteFreeRecord(int items, std::span<const KeptItem> kept, std::span<KeptText> texts);
    const char* FindSeparator(const char* from);
    void LoadBlock(const char* block);
    bool BlockHolds(const char* at) const {
        return block_ != nullptr && at >= block_ && at - block_ < kBlockBytes;
    }

    ByteSource& source_;
    std::size_t chunk_bytes_;
    // The chunk, followed by kBlockBytes of zeros so that a block of bits
    // can always be read whole; zeros are no separators.
    std::unique_ptr<char[]> storage_;
    char* const chunk_;
    const char* next_;               // where the next item starts
    const char* end_;                // one past the last byte of the chunk
    std::int64_t chunk_offset_ = 0;  // the offset in the file of the chunk's first byte
    std::int64_t content_end_ = 0;
    char byte_before_chunk_ = 0;  // the last byte of the chunk before, for CR LF
    bool ended_ = false;          // the source has no more bytes
    bool chunk_has_quote_ = false;
    std::error_code error_;

    // Separators and quotes found 64 bytes at a time, one bit each, for the
    // bytes from block_ on; items are short, so most are found in the bits
    // already there. separators_ marks each separator byte, starts_ each
    // separator once (the LF of a CR LF is no separator of its own).
    const char* block_ = nullptr;
    std::uint64_t separators_ = 0;
    std::uint64_t starts_ = 0;
    std::uint64_t quotes_ = 0;
};

}  // namespace kj
