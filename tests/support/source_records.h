#pragma once

// Records of a source file as the source program writes them: lines of
// comma-separated items. The one builder that tests, fuzz targets and
// benchmarks make their source files with; it needs the standard library
// alone, so any of them may include it.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace kj::test {

// What item `item` (1-based) of record `record` (1-based) holds.
using ItemOf = std::function<std::string(int record, int item)>;

// Writes `count` records of `items` items, one a line, each item as
// `item_of` says, to `out`: a file of any size is made without holding it.
inline void WriteSourceRecords(std::ostream& out, int count, int items, const ItemOf& item_of,
                               std::string_view line_end = "\r\n") {
    for (int r = 1; r <= count; ++r) {
        for (int i = 1; i <= items; ++i) {
            if (i > 1) out << ',';
            out << item_of(r, i);
        }
        out << line_end;
    }
}

// The same records as one text.
inline std::string SourceRecords(int count, int items, const ItemOf& item_of,
                                 std::string_view line_end = "\r\n") {
    std::string text;
    for (int r = 1; r <= count; ++r) {
        for (int i = 1; i <= items; ++i) {
            if (i > 1) text += ',';
            text += item_of(r, i);
        }
        text += line_end;
    }
    return text;
}

// Items that hold `depth(record)` in the items `depth_items` says are
// depths, and `other` everywhere else.
inline ItemOf DepthItems(std::function<bool(int item)> depth_items,
                         std::function<std::string(int record)> depth, std::string other = "1") {
    return [=](int record, int item) { return depth_items(item) ? depth(record) : other; };
}

}  // namespace kj::test
