#include "source/record_reader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace kj {
namespace {

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\x1A';
}

bool IsLeadByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return (code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC);
}

// The first separator in [from, to), or `to`. Most items are short, so their
// first bytes are looked at one by one; the rest of a long one is searched
// for each separator in turn.
const char* FindSeparator(const char* from, const char* to) {
    for (const char* near = from + std::min<std::ptrdiff_t>(to - from, 16); from != near; ++from) {
        if (*from == ',' || *from == '\r' || *from == '\n') return from;
    }
    for (const char separator : {',', '\r', '\n'}) {
        if (const void* found = std::memchr(from, separator, static_cast<std::size_t>(to - from))) {
            to = static_cast<const char*>(found);
        }
    }
    return to;
}

// The items that end in [from, to) where no double quote stands: one at each
// comma, CR and LF, but none at the LF of a CR LF. Counted without branches
// in runs of at most 255 bytes, so that the compiler counts many at once.
std::int64_t ItemsEnded(const char* from, const char* to) {
    std::int64_t items = 0;
    while (from != to) {
        const char* const run_end = from + std::min<std::ptrdiff_t>(to - from, 255);
        std::uint8_t run = 0;
        for (const char* at = from; at != run_end; ++at) {
            run += (at[0] == ',') + (at[0] == '\r') + (at[0] == '\n') -
                   ((at[0] == '\n') & (at[-1] == '\r'));
        }
        items += run;
        from = run_end;
    }
    return items;
}

}  // namespace

void KeptText::Clear() {
    bytes_.clear();
    if (cut_) *this = KeptText();
}

void KeptText::Append(std::size_t max_bytes, std::string_view bytes) {
    if (!cut_ && bytes_.size() + bytes.size() <= max_bytes) {
        bytes_ += bytes;
        return;
    }
    // Longer than what is kept: from here on only the characters and the
    // number grow, from the bytes kept so far and all that follow.
    if (!cut_) {
        cut_ = true;
        Count(bytes_);
    }
    bytes_ += bytes.substr(0, max_bytes - std::min(max_bytes, bytes_.size()));
    Count(bytes);
}

// Characters as the decoder makes them, a lead byte and the byte after it
// being one; and the number. Blocks of single-byte characters are counted
// whole, in a loop the compiler does many bytes at once.
void KeptText::Count(std::string_view bytes) {
    number_.Feed(bytes);
    while (!bytes.empty()) {
        const std::string_view block = bytes.substr(0, 256);
        bytes.remove_prefix(block.size());
        unsigned char high = 0;
        for (const char byte : block) high |= static_cast<unsigned char>(byte);
        if (!trail_pending_ && high < 0x80) {
            characters_ += block.size();
            continue;
        }
        for (const char byte : block) {
            if (trail_pending_) {
                trail_pending_ = false;
            } else {
                ++characters_;
                trail_pending_ = IsLeadByte(byte);
            }
        }
    }
}

RecordReader::RecordReader(ByteSource& source, std::filesystem::path name, RecordLayout layout,
                           std::size_t chunk_bytes)
    : source_(source),
      name_(std::move(name)),
      layout_(layout),
      chunk_bytes_(std::max<std::size_t>(chunk_bytes, 1)),
      storage_(std::make_unique<char[]>(chunk_bytes_ + 1)),
      chunk_(storage_.get() + 1),
      next_(chunk_),
      end_(chunk_) {}

bool RecordReader::Next(std::span<const KeptItem> kept, Record& record) {
    if (!Start()) return false;
    int item = 1;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (!PassItems(kept[k].item - item) || AtEnd()) return EndInsideRecord();
        Read(&record.items[k], kept[k].max_bytes);
        item = kept[k].item + 1;
    }
    // The rest of a record is mostly the rest of its line.
    const int rest = layout_.items - item + 1;
    if (!PassItems(rest - PassLines(rest))) return EndInsideRecord();
    record.number = ++records_;
    return true;
}

Result<int> RecordReader::Count() {
    while (Start()) {
        if (const int passed = PassRecordLines()) {
            records_ += passed;
        } else if (PassItems(layout_.items - PassLines(layout_.items))) {
            ++records_;
        } else {
            EndInsideRecord();
            break;
        }
    }
    if (error_) return Failure{FailureKind::SourceUnreadable, name_, 0, {}, {}, error_};
    if (failure_) return *failure_;
    if (blank_from_ != 0 && blank_start_ >= content_end_) return blank_from_ - 1;
    return records_;
}

// At the start of a record: whether one starts here, as far as can be told.
bool RecordReader::Start() {
    if (done_) return false;
    if (AtEnd()) return End();
    const std::int64_t start = offset();
    if (records_ == layout_.most) {
        End();
        if (content_end_ > start) failure_ = Failure{layout_.too_many, name_, layout_.most + 1};
        return false;
    }
    if (blank_from_ != 0 && content_end_ > blank_start_) blank_from_ = 0;
    if (blank_from_ == 0 && start >= content_end_) {
        blank_from_ = records_ + 1;
        blank_start_ = start;
    }
    record_start_ = start;
    return true;
}

// The file ended inside a record: a failure, unless blanks are all that is
// left of it.
bool RecordReader::EndInsideRecord() {
    if (record_start_ < content_end_) {
        failure_ = Failure{FailureKind::TruncatedRecord, name_, records_ + 1};
    }
    return End();
}

// Reading stops, but the file is read to its end: a read error anywhere in
// it comes before what its bytes say.
bool RecordReader::End() {
    do {
        next_ = end_;
    } while (Refill());
    done_ = true;
    return false;
}

// Reads the next chunk over this one, which must be used up, and finds once
// whether it holds a double quote and, from its back, where its content ends.
bool RecordReader::Refill() {
    if (file_ended_) return false;
    chunk_offset_ += end_ - chunk_;
    std::size_t got = 0;
    if (std::error_code error = source_.Read({chunk_, chunk_bytes_}, got)) {
        error_ = error;
        got = 0;
    }
    next_ = chunk_;
    end_ = chunk_ + got;
    lines_end_ = nullptr;
    file_ended_ = got == 0;
    if (file_ended_) return false;
    chunk_has_quote_ = std::memchr(chunk_, '"', got) != nullptr;
    const auto first = std::make_reverse_iterator<const char*>(chunk_);
    const auto content = std::find_if_not(std::make_reverse_iterator(end_), first, IsBlank);
    if (content != first) content_end_ = chunk_offset_ + (content.base() - chunk_);
    return true;
}

// Reads the next item, which must be there, and the one separator after it,
// keeping the item's first `max_bytes` in `text` unless it is null.
void RecordReader::Read(KeptText* text, std::size_t max_bytes) {
    if (text != nullptr) text->Clear();
    auto keep = [&](const char* to) {
        if (text != nullptr) text->Append(max_bytes, {next_, static_cast<std::size_t>(to - next_)});
    };
    do {
        while (next_ != end_ && *next_ == ' ') ++next_;
    } while (next_ == end_ && Refill());
    if (next_ == end_) return;  // spaces up to the end: an empty item
    if (*next_ == '"') {
        ++next_;
        while (true) {
            const auto* close = static_cast<const char*>(
                std::memchr(next_, '"', static_cast<std::size_t>(end_ - next_)));
            keep(close != nullptr ? close : end_);
            if (close != nullptr) {
                next_ = close + 1;
                break;
            }
            next_ = end_;
            if (!Refill()) return;  // no closing quote: the item runs to the end
        }
        text = nullptr;  // what follows the closing quote is dropped
    }
    while (true) {
        const char* stop = FindSeparator(next_, end_);
        keep(stop);
        next_ = stop;
        if (next_ != end_) break;
        if (!Refill()) return;  // the item runs to the end of the file
    }
    if (*next_++ == '\r' && (next_ != end_ || Refill()) && *next_ == '\n') ++next_;
}

bool RecordReader::PassItems(std::int64_t count) {
    for (; count > 0; --count) {
        if (AtEnd()) return false;
        Read(nullptr, 0);
    }
    return true;
}

// Passes whole lines of the chunk that hold no double quote, as long as they
// hold no more than `most` items in all; returns the items passed.
std::int64_t RecordReader::PassLines(std::int64_t most) {
    std::int64_t passed = 0;
    while (!chunk_has_quote_ && passed < most) {
        const void* line_end = std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_));
        if (line_end == nullptr) break;
        const char* const after = static_cast<const char*>(line_end) + 1;
        const std::int64_t items = ItemsEnded(next_, after);
        if (passed + items > most) break;
        passed += items;
        next_ = after;
    }
    return passed;
}

// Records only counted, on the lines up to the last that ends before the
// content read so far: passed at once when those lines hold no double quote
// and a whole number of records, no more than may come. Returns how many.
int RecordReader::PassRecordLines() {
    if (chunk_has_quote_) return 0;
    if (lines_end_ == nullptr) {  // once a chunk, and only for records counted
        const auto first = std::make_reverse_iterator<const char*>(chunk_);
        const char* content = chunk_ + std::max<std::int64_t>(content_end_ - chunk_offset_, 0);
        lines_end_ = std::find(std::make_reverse_iterator(content), first, '\n').base();
    }
    if (next_ >= lines_end_) return 0;
    const std::int64_t items = ItemsEnded(next_, lines_end_);
    const std::int64_t records = items / layout_.items;
    if (items % layout_.items != 0 || records > layout_.most - records_) {
        lines_end_ = chunk_;  // as the records go on, neither changes in this chunk
        return 0;
    }
    next_ = lines_end_;
    return static_cast<int>(records);
}

}  // namespace kj
