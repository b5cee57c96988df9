#pragma once

// Texts read from a source file, carried with the place they were read, so
// that a failure about one of them can say where it stands.

#include <string>
#include <string_view>

#include "failures/failure.h"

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

struct SourceText {
    std::u16string text;
    SourcePlace place;
};

// The failure `kind` about a text, at the text's place.
inline Failure FailureAbout(FailureKind kind, const SourceText& text, std::u16string value) {
    Failure failure{kind};
    if (text.place.file != nullptr) failure.file = text.place.file;
    failure.record = text.place.record;
    failure.item = text.place.item;
    failure.value = std::move(value);
    return failure;
}

}  // namespace kj
