#include "source/item_reader.h"

#include <array>

namespace kj {
namespace {

constexpr bool IsBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == 0x1A;
}

// A table, so that the scan over an item costs one look-up a byte.
constexpr std::array<bool, 256> kIsSeparator = [] {
    std::array<bool, 256> table{};
    table[','] = table['\r'] = table['\n'] = true;
    return table;
}();

std::size_t ContentEnd(std::string_view bytes) {
    std::size_t end = bytes.size();
    while (end > 0 && IsBlank(static_cast<unsigned char>(bytes[end - 1]))) --end;
    return end;
}

}  // namespace

ItemReader::ItemReader(std::string_view bytes) : bytes_(bytes), content_end_(ContentEnd(bytes)) {}

bool ItemReader::Next(std::string_view& item) {
    if (position_ >= bytes_.size()) return false;
    while (position_ < bytes_.size() && bytes_[position_] == ' ') ++position_;

    if (position_ < bytes_.size() && bytes_[position_] == '"') {
        std::size_t start = position_ + 1;
        std::size_t close = bytes_.find('"', start);
        if (close == std::string_view::npos) close = bytes_.size();  // runs to the end
        item = bytes_.substr(start, close - start);
        // Whatever follows the closing quote up to the separator is dropped.
        position_ = close < bytes_.size() ? FindSeparator(close + 1) : close;
    } else {
        std::size_t start = position_;
        position_ = FindSeparator(start);
        item = bytes_.substr(start, position_ - start);
    }
    SkipSeparator();
    return true;
}

std::size_t ItemReader::FindSeparator(std::size_t from) const {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    while (from < bytes_.size() && !kIsSeparator[data[from]]) ++from;
    return from;
}

void ItemReader::SkipSeparator() {
    if (position_ >= bytes_.size()) return;
    char separator = bytes_[position_++];
    if (separator == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
}

}  // namespace kj
