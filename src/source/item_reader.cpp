#include "source/item_reader.h"

#include <array>

namespace kj {
namespace {

constexpr bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\x1A';
}

// A table, so that the scan over an item costs one look-up a byte.
constexpr std::array<bool, 256> kIsSeparator = [] {
    std::array<bool, 256> table{};
    table[','] = table['\r'] = table['\n'] = true;
    return table;
}();

const char* ContentEnd(const char* begin, const char* end) {
    while (end != begin && IsBlank(end[-1])) --end;
    return end;
}

}  // namespace

// The end of the content is found once, from the back, so that the end-of-file
// test before each record costs nothing even after a long run of blank lines.
ItemReader::ItemReader(std::string_view bytes)
    : next_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      content_end_(ContentEnd(next_, end_)) {}

bool ItemReader::Next(std::string_view& item) {
    const char* at = next_;
    if (at == end_) return false;
    while (at != end_ && *at == ' ') ++at;

    if (at != end_ && *at == '"') {
        std::string_view rest(at + 1, static_cast<std::size_t>(end_ - at - 1));
        std::size_t close = rest.find('"');
        if (close == std::string_view::npos) {  // no closing quote: the item runs to the end
            item = rest;
            next_ = end_;
            return true;
        }
        item = rest.substr(0, close);
        // Whatever follows the closing quote up to the separator is dropped.
        at = FindSeparator(rest.data() + close + 1);
    } else {
        const char* stop = FindSeparator(at);
        item = std::string_view(at, static_cast<std::size_t>(stop - at));
        at = stop;
    }
    next_ = SkipSeparator(at);
    return true;
}

const char* ItemReader::FindSeparator(const char* from) const {
    while (from != end_ && !kIsSeparator[static_cast<unsigned char>(*from)]) ++from;
    return from;
}

const char* ItemReader::SkipSeparator(const char* at) const {
    if (at == end_) return at;
    if (*at == '\r' && at + 1 != end_ && at[1] == '\n') return at + 2;
    return at + 1;
}

}  // namespace kj
