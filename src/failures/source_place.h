#pragma once

// Texts read from a source file, carried with the place they were read, so
// that a failure about one of them can say where it stands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "failures/failure.h"
#include "text/number_reading.h"

namespace kj {

struct SourcePlace {
    const char* file = nullptr;  // the source file's name; none for a text of no file
    int record = 0;              // 1-based
    int item = 0;                // 1-based, within the record

    friend bool operator==(const SourcePlace& a, const SourcePlace& b) {
        return std::string_view(a.file ? a.file : "") == std::string_view(b.file ? b.file : "") &&
               a.record == b.record && a.item == b.item;
    }
};

// What the conversion needs of an item too long to keep whole: the number
// the whole item reads as, whether it is blank, and its length for messages.
struct LongItem {
    NumberReading number;
    bool blank = false;
    std::int64_t characters = 0;
};

struct SourceText {
    std::u16string text;  // the whole item, or its first characters when `long_item` is set
    SourcePlace place;
    std::optional<LongItem> long_item{};
};

// The failure `kind` about a text, at the text's place; `value` is what of
// it to quote, and a long item's message says how long the whole is.
inline Failure FailureAbout(FailureKind kind, const SourceText& text, std::u16string value) {
    Failure failure{kind};
    if (text.place.file != nullptr) failure.file = text.place.file;
    failure.record = text.place.record;
    failure.item = text.place.item;
    failure.value = std::move(value);
    if (text.long_item) failure.value_length = text.long_item->characters;
    return failure;
}

}  // namespace kj
