#include "source/item_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kj {
namespace {

constexpr bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\x1A';
}

struct BlockBits {
    std::uint64_t commas = 0;
    std::uint64_t crs = 0;
    std::uint64_t lfs = 0;
    std::uint64_t quotes = 0;
};

// One bit for each of the 64 bytes at `bytes`, in four masks; quotes only
// when the bytes may hold one.
BlockBits BitsOf(const char* bytes, bool quotes) {
    BlockBits bits;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"');
    auto mask = [](__m128i hits, int part) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << (16 * part);
    };
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        bits.commas |= mask(_mm_cmpeq_epi8(chunk, comma), part);
        bits.crs |= mask(_mm_cmpeq_epi8(chunk, cr), part);
        bits.lfs |= mask(_mm_cmpeq_epi8(chunk, lf), part);
        if (quotes) bits.quotes |= mask(_mm_cmpeq_epi8(chunk, quote), part);
    }
#else
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (bytes[i] == ',') bits.commas |= bit;
        if (bytes[i] == '\r') bits.crs |= bit;
        if (bytes[i] == '\n') bits.lfs |= bit;
        if (quotes && bytes[i] == '"') bits.quotes |= bit;
    }
#endif
    return bits;
}

// Whether the 64 bytes at `bytes` hold a comma, a CR or an LF: one test for
// a block that a long item fills, cheaper than the block's masks.
bool HasSeparator(const char* bytes) {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    __m128i any = _mm_setzero_si128();
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        any = _mm_or_si128(
            any, _mm_or_si128(_mm_cmpeq_epi8(chunk, comma),
                              _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
    }
    return _mm_movemask_epi8(any) != 0;
#else
    for (int i = 0; i < 64; ++i) {
        if (bytes[i] == ',' || bytes[i] == '\r' || bytes[i] == '\n') return true;
    }
    return false;
#endif
}

// std::popcount is a library call where the processor may lack the
// instruction; this is a few shifts and adds.
int CountBits(std::uint64_t bits) {
#if defined(__POPCNT__)
    return std::popcount(bits);
#else
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((bits * 0x0101010101010101) >> 56);
#endif
}

void Append(KeptText* text, std::size_t max_bytes, const char* from, const char* to) {
    if (text != nullptr) text->Append(max_bytes, from, to);
}

// Whether the 64 bytes at `bytes` are all single-byte characters (below
// 0x80).
bool AllSingleBytes(const char* bytes) {
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (int part = 0; part < 4; ++part) {
        any =
            _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part)));
    }
    return _mm_movemask_epi8(any) == 0;
#else
    std::uint64_t words[8];
    std::memcpy(words, bytes, sizeof words);
    std::uint64_t any = 0;
    for (const std::uint64_t word : words) any |= word;
    return (any & 0x8080808080808080) == 0;
#endif
}

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

void KeptText::Append(std::size_t max_bytes, const char* from, const char* to) {
    const auto size = static_cast<std::size_t>(to - from);
    if (length_ + size <= max_bytes) {
        bytes_.append(from, size);
        length_ += size;
        return;
    }
    // The item is longer than what is kept: from here on only its length
    // and its number grow, from the bytes kept so far and all that follow.
    if (!cut()) {
        Count(bytes_.data(), bytes_.data() + bytes_.size());
        number_.Feed(bytes_);
    }
    if (bytes_.size() < max_bytes) bytes_.append(from, std::min(max_bytes - bytes_.size(), size));
    length_ += size;
    Count(from, to);
    number_.Feed({from, size});
}

// Characters as the decoder makes them: a lead byte and the byte after it
// are one. Runs of 64 and of 8 single bytes are counted at once.
void KeptText::Count(const char* from, const char* to) {
    while (!trail_pending_ && to - from >= 64 && AllSingleBytes(from)) {
        characters_ += 64;
        from += 64;
    }
    while (from != to) {
        if (!trail_pending_ && to - from >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, from, sizeof eight);
            if ((eight & 0x8080808080808080) == 0) {
                characters_ += 8;
                from += 8;
                continue;
            }
        }
        if (trail_pending_) {
            trail_pending_ = false;
        } else {
            ++characters_;
            trail_pending_ = IsLeadByte(static_cast<unsigned char>(*from));
        }
        ++from;
    }
}

ItemStream::ItemStream(ByteSource& source, std::size_t chunk_bytes)
    : source_(source),
      chunk_bytes_(std::max<std::size_t>(chunk_bytes, 1)),
      storage_(std::make_unique_for_overwrite<char[]>(chunk_bytes_ + kBlockBytes)),
      chunk_(storage_.get()),
      next_(chunk_),
      end_(chunk_) {
    std::memset(chunk_, 0, kBlockBytes);
}

// Reads the next chunk over the one before, which must be used up. The last
// byte that is not blank is found from the back of each chunk, so that the
// end of the content is known as far as the file has been read.
bool ItemStream::Refill() {
    if (ended_) return false;
    if (end_ != chunk_) byte_before_chunk_ = end_[-1];
    chunk_offset_ += end_ - chunk_;
    block_ = nullptr;
    std::size_t got = 0;
    if (std::error_code error = source_.Read({chunk_, chunk_bytes_}, got)) {
        error_ = error;
        got = 0;
    }
    next_ = chunk_;
    end_ = chunk_ + got;
    std::memset(chunk_ + got, 0, kBlockBytes);
    if (got == 0) {
        ended_ = true;
        return false;
    }
    chunk_has_quote_ = std::memchr(chunk_, '"', got) != nullptr;
    for (const char* at = end_; at != chunk_; --at) {
        if (!IsBlank(at[-1])) {
            content_end_ = chunk_offset_ + (at - chunk_);
            break;
        }
    }
    return true;
}

bool ItemStream::OnlyBlanksRemain() {
    if (next_ == end_ && !Refill()) return true;
    return ended_ && offset() >= content_end_;
}

void ItemStream::LoadBlock(const char* block) {
    const BlockBits bits = BitsOf(block, chunk_has_quote_);
    const char before = block == chunk_ ? byte_before_chunk_ : block[-1];
    const std::uint64_t after_cr = (bits.crs << 1) | (before == '\r' ? 1 : 0);
    block_ = block;
    separators_ = bits.commas | bits.crs | bits.lfs;
    starts_ = separators_ & ~(bits.lfs & after_cr);
    quotes_ = bits.quotes;
}

// The first separator at or after `from` in the chunk, or the end of it.
const char* ItemStream::FindSeparator(const char* from) {
    if (!BlockHolds(from)) LoadBlock(from);
    std::uint64_t bits = separators_ & (~std::uint64_t{0} << (from - block_));
    while (bits == 0) {
        if (end_ - block_ <= kBlockBytes) return end_;
        // Whole blocks without a separator are passed by one test each; the
        // last block of the chunk is always loaded, since it ends the search.
        const char* next = block_ + kBlockBytes;
        while (end_ - next > kBlockBytes && !HasSeparator(next)) next += kBlockBytes;
        LoadBlock(next);
        bits = separators_;
    }
    return block_ + std::countr_zero(bits);
}

// Moves past the separator at the next byte; CR LF is one.
void ItemStream::PassSeparator() {
    const char separator = *next_++;
    if (separator != '\r') return;
    if (next_ == end_ && !Refill()) return;
    if (*next_ == '\n') ++next_;
}

void ItemStream::ReadUnquoted(KeptText* text, std::size_t max_bytes) {
    while (true) {
        const char* stop = FindSeparator(next_);
        Append(text, max_bytes, next_, stop);
        next_ = stop;
        if (stop != end_) {
            PassSeparator();
            return;
        }
        if (!Refill()) return;  // the item runs to the end of the file
    }
}

void ItemStream::ReadQuoted(KeptText* text, std::size_t max_bytes) {
    ++next_;
    while (true) {
        const auto* close = static_cast<const char*>(
            std::memchr(next_, '"', static_cast<std::size_t>(end_ - next_)));
        if (close != nullptr) {
            Append(text, max_bytes, next_, close);
            next_ = close + 1;
            break;
        }
        Append(text, max_bytes, next_, end_);
        next_ = end_;
        if (!Refill()) return;  // no closing quote: the item runs to the end
    }
    // Whatever follows the closing quote up to the separator is dropped.
    ReadUnquoted(nullptr, 0);
}

// One item from the next byte, which must be in the chunk.
void ItemStream::ReadItem(KeptText* text, std::size_t max_bytes) {
    while (true) {
        while (next_ != end_ && *next_ == ' ') ++next_;
        if (next_ != end_) break;
        if (!Refill()) return;  // only spaces up to the end: an empty item
    }
    if (*next_ == '"') {
        ReadQuoted(text, max_bytes);
    } else {
        ReadUnquoted(text, max_bytes);
    }
}

bool ItemStream::Keep(KeptText& text, std::size_t max_bytes) {
    text.Clear();
    if (next_ == end_ && !Refill()) return false;
    ReadItem(&text, max_bytes);
    return true;
}

// Where the bytes from the next item on hold no double quote, no item among
// them is quoted and each separator ends one item, so whole runs of items are
// passed by counting bits, block after block to the end of the chunk. At a
// quote, and for an item that runs on into the next chunk, items are read one
// by one.
int ItemStream::Skip(int count) {
    int passed = 0;
    while (passed < count) {
        if (next_ == end_ && !Refill()) break;
        if (PassQuoteFreeItems(count - passed, passed)) return count;
        if (next_ == end_) continue;  // the chunk ended just after a separator
        ReadItem(nullptr, 0);
        ++passed;
    }
    return passed;
}

// Passes items from next_, which starts one, while the blocks hold no quote;
// true when `wanted` were passed. Otherwise next_ starts the item that a quote
// or the end of the chunk stopped, and `passed` counts those before it.
bool ItemStream::PassQuoteFreeItems(int wanted, int& passed) {
    const char* scan = next_;
    const char* last = nullptr;  // the last separator counted
    while (true) {
        if (!BlockHolds(scan)) LoadBlock(scan);
        const std::uint64_t from = ~std::uint64_t{0} << (scan - block_);
        if ((quotes_ & from) != 0) break;
        std::uint64_t starts = starts_ & from;
        const int found = CountBits(starts);
        if (found >= wanted) {
            for (int i = 1; i < wanted; ++i) starts &= starts - 1;
            next_ = block_ + std::countr_zero(starts);
            PassSeparator();
            passed += wanted;
            return true;
        }
        if (found > 0) {
            last = block_ + (63 - std::countl_zero(starts));
            passed += found;
            wanted -= found;
        }
        if (end_ - block_ <= kBlockBytes) break;
        scan = block_ + kBlockBytes;
    }
    if (last != nullptr) {
        next_ = last;
        PassSeparator();
    }
    return false;
}

bool ItemStream::ReadRecord(int items, std::span<const KeptItem> kept, std::span<KeptText> texts) {
    if (ReadQuoteFreeRecord(items, kept, texts)) return true;
    int item = 1;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const int before = kept[i].item - item;
        if (Skip(before) < before || !Keep(texts[i], kept[i].max_bytes)) return false;
        item = kept[i].item + 1;
    }
    const int rest = items - item + 1;
    return Skip(rest) == rest;
}

// A record that lies in the chunk without a double quote: each separator ends
// one item, so the items are cut at the separators the bits mark, passing
// runs of them by counting. False, with nothing read, for any other record.
bool ItemStream::ReadQuoteFreeRecord(int items, std::span<const KeptItem> kept,
                                     std::span<KeptText> texts) {
    const char* scan = next_;
    const char* item_start = next_;
    int item = 1;       // the item from item_start on
    std::size_t k = 0;  // the next item to keep
    while (true) {
        if (!BlockHolds(scan)) LoadBlock(scan);
        const std::uint64_t from = ~std::uint64_t{0} << (scan - block_);
        if ((quotes_ & from) != 0) return false;
        std::uint64_t starts = starts_ & from;
        int found = CountBits(starts);
        while (true) {
            // The separator to find next: the one before the next item to
            // keep, the one that ends it, or the record's last.
            const bool at_kept = k < kept.size() && kept[k].item == item;
            const int goal = k == kept.size() ? items : at_kept ? item : kept[k].item - 1;
            const int need = goal - item + 1;
            if (found < need) {
                item += found;
                break;
            }
            for (int i = 1; i < need; ++i) starts &= starts - 1;
            const char* separator = block_ + std::countr_zero(starts);
            starts &= starts - 1;
            found -= need;
            if (at_kept) {
                const char* text = item_start;
                while (text != separator && *text == ' ') ++text;
                texts[k].Clear();
                texts[k].Append(kept[k].max_bytes, text, separator);
                ++k;
            }
            if (goal == items) {
                next_ = separator;
                PassSeparator();
                return true;
            }
            item = goal + 1;
            item_start = separator + 1;
            if (*separator == '\r') {
                if (item_start == end_) return false;  // the LF of a CR LF may follow
                if (*item_start == '\n') ++item_start;
            }
        }
        if (end_ - block_ <= kBlockBytes) return false;
        scan = block_ + kBlockBytes;
    }
}

// Every `items`-th separator ends a record, so records are passed by
// counting separators block after block.
int ItemStream::PassRecords(int items, int most) {
    // A record is known to exist where it starts before the last byte read
    // that is not blank.
    const std::int64_t content_in_chunk = content_end_ - chunk_offset_;
    auto exists = [&](const char* start) { return start - chunk_ < content_in_chunk; };
    const char* record_start = next_;
    const char* last_end = nullptr;  // the separator that ends the last record passed
    const char* scan = next_;
    int passed = 0;
    int need = items;  // separators to the end of the record from record_start
    while (passed < most && exists(record_start) && record_start != end_) {
        if (!BlockHolds(scan)) LoadBlock(scan);
        const std::uint64_t from = ~std::uint64_t{0} << (scan - block_);
        if ((quotes_ & from) != 0) break;
        std::uint64_t starts = starts_ & from;
        int found = CountBits(starts);
        while (found >= need && passed < most && exists(record_start)) {
            for (int i = 1; i < need; ++i) starts &= starts - 1;
            const char* separator = block_ + std::countr_zero(starts);
            starts &= starts - 1;
            found -= need;
            need = items;
            last_end = separator;
            ++passed;
            record_start = separator + 1;
            if (*separator == '\r') {
                if (record_start == end_) break;  // the LF of a CR LF may follow
                if (*record_start == '\n') ++record_start;
            }
        }
        if (found < need) need -= found;
        if (passed == most || !exists(record_start) || record_start == end_ ||
            end_ - block_ <= kBlockBytes) {
            break;
        }
        scan = block_ + kBlockBytes;
    }
    if (last_end != nullptr) {
        next_ = last_end;
        PassSeparator();
    }
    return passed;
}

bool ItemStream::HasContentFrom(std::int64_t offset) {
    while (content_end_ <= offset && !ended_) {
        next_ = end_;
        Refill();
    }
    return content_end_ > offset;
}

void ItemStream::Drain() {
    while (!ended_) {
        next_ = end_;
        Refill();
    }
}

}  // namespace kj
