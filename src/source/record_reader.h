#pragma once

// The records of a source file, pulled one at a time and read a chunk of
// bytes at a time, so that memory does not grow with the file: an item passed
// over is never held, and of one that is kept only its first bytes are.
//
// Items are separated by a comma or a line end (CR LF, a lone LF or a lone
// CR). Spaces before an item are skipped; an item that starts with a double
// quote ends at the next one, and what follows that up to the separator is
// dropped. In code page 932 none of these bytes is ever the second byte of a
// double-byte character, so the bytes are cut before they are decoded. A
// record is the next n items, wherever the line ends fall; one starts
// wherever something other than blanks (space, TAB, CR, LF and the 0x1A end
// mark) remains, so blanks at the end of a file start none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "failures/failure.h"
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
inline constexpr int kMaxRecords = 32767;  // more is a failure of the run
// Bytes kept of an item unless asked otherwise: every depth and value of
// ordinary length, and far more than a message quotes.
inline constexpr std::size_t kKeptItemBytes = 256;
// The most items kept of a record: the depth and five values of X100.txt.
inline constexpr std::size_t kMaxKeptItems = 6;

// What is kept of an item: its first bytes, and of an item longer than
// those, its length in characters and the number the whole of it reads as.
class KeptText {
  public:
    void Clear();
    // The next bytes of the item, of which the first `max_bytes` are kept.
    void Append(std::size_t max_bytes, std::string_view bytes);

    const std::string& bytes() const { return bytes_; }  // the whole item unless cut()
    bool cut() const { return cut_; }
    // Of a cut item: its characters, and its number and whether it is blank.
    std::uint64_t characters() const { return characters_; }
    const StreamedNumber& number() const { return number_; }

  private:
    void Count(std::string_view bytes);

    std::string bytes_;
    bool cut_ = false;
    std::uint64_t characters_ = 0;
    bool trail_pending_ = false;  // the last byte counted began a double-byte character
    StreamedNumber number_;
};

// An item of a record to keep (1-based), and how many of its bytes.
struct KeptItem {
    int item;
    std::size_t max_bytes = kKeptItemBytes;
};

struct Record {
    int number = 0;                             // 1-based
    std::array<KeptText, kMaxKeptItems> items;  // the kept items, in the order asked for
};

// The items of a record, and how many records there may be: record `most` +
// 1 is a failure of kind `too_many` when it exists.
struct RecordLayout {
    int items;
    int most = kMaxRecords;
    FailureKind too_many = FailureKind::TooManyRecords;
};

class RecordReader {
  public:
    // The records of `source`, read in chunks of `chunk_bytes`; failures name
    // the file `name`.
    RecordReader(ByteSource& source, std::filesystem::path name, RecordLayout layout,
                 std::size_t chunk_bytes = kDefaultChunkBytes);

    // Reads the next record, keeping the `kept` items (ascending); false when
    // there is none or reading failed. Whether a record of blanks alone
    // exists is known only once something else follows it: until then it is
    // handed out as any other, and Count() says how many exist.
    bool Next(std::span<const KeptItem> kept, Record& record);

    // Reads the rest of the file, counting its records; then their number,
    // or the failure: a file that cannot be read to its end (before all
    // else), one that ends inside a record, or too many records.
    Result<int> Count();

  private:
    bool Start();
    bool EndInsideRecord();
    bool End();
    bool Refill();
    bool AtEnd() { return next_ == end_ && !Refill(); }
    std::int64_t offset() const { return chunk_offset_ + (next_ - chunk_); }
    void Read(KeptText* text, std::size_t max_bytes);
    bool PassItems(std::int64_t count);
    std::int64_t PassLines(std::int64_t most);
    int PassRecordLines();

    ByteSource& source_;
    std::filesystem::path name_;
    RecordLayout layout_;
    std::size_t chunk_bytes_;
    // The chunk, after one byte that is no separator, so that the byte
    // before any item can be looked at.
    std::unique_ptr<char[]> storage_;
    char* const chunk_;
    const char* next_;                 // where the next item starts, spaces before it included
    const char* end_;                  // one past the chunk's last byte
    const char* lines_end_ = nullptr;  // one past its last LF before the content end, once known
    std::int64_t chunk_offset_ = 0;    // the offset in the file of the chunk's first byte
    std::int64_t content_end_ = 0;     // one past the last byte read that is not blank
    bool chunk_has_quote_ = false;
    bool file_ended_ = false;
    std::error_code error_;  // why reading stopped before the end, if it did

    int records_ = 0;  // records read whole
    std::int64_t record_start_ = 0;
    // The first of the records that started after the content read so far,
    // 0 for none: they may all be the blank end of the file.
    int blank_from_ = 0;
    std::int64_t blank_start_ = 0;
    MaybeFailure failure_;
    bool done_ = false;
};

}  // namespace kj
