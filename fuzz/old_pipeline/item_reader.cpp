// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/item_reader.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kj::old {
namespace {

constexpr bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\x1A';
}

// One bit for each of the 64 bytes at `bytes`, set where the byte is a comma,
// CR or LF.
std::uint64_t SeparatorBits(const char* bytes) {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, cr)),
                         _mm_cmpeq_epi8(chunk, lf));
        bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << (16 * part);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) {
        const char byte = bytes[i];
        if (byte == ',' || byte == '\r' || byte == '\n') bits |= std::uint64_t{1} << i;
    }
    return bits;
#endif
}

}  // namespace

std::size_t ContentSize(std::string_view bytes) {
    std::size_t size = bytes.size();
    while (size != 0 && IsBlank(bytes[size - 1])) --size;
    return size;
}

// The end of the content is found once, from the back, so that the end-of-file
// test before each record costs nothing even after a long run of blank lines.
ItemReader::ItemReader(std::string_view bytes)
    : next_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      content_end_(next_ + ContentSize(bytes)) {
    LoadBlock(next_);
}

// The last block of the bytes is copied out and padded with zeros, which are
// no separators, so that no byte past the end is ever read.
void ItemReader::LoadBlock(const char* block) {
    static_assert(kBlockSize == 64, "one bit a byte in a 64-bit word");
    block_ = block;
    if (end_ - block >= kBlockSize) {
        bits_ = SeparatorBits(block);
        return;
    }
    std::array<char, kBlockSize> last{};
    std::copy(block, end_, last.begin());
    bits_ = SeparatorBits(last.data());
}

bool ItemReader::NextQuoted(const char* quote, std::string_view& item) {
    std::string_view rest(quote + 1, static_cast<std::size_t>(end_ - quote - 1));
    std::size_t close = rest.find('"');
    if (close == std::string_view::npos) {  // no closing quote: the item runs to the end
        item = rest;
        next_ = end_;
        return true;
    }
    item = rest.substr(0, close);
    // Whatever follows the closing quote up to the separator is dropped.
    next_ = SkipSeparator(FindSeparator(rest.data() + close + 1));
    return true;
}

}  // namespace kj::old
