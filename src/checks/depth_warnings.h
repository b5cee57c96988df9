#pragma once

// What the depth checks find in a table of depths, as data: a depth shallower
// than the one before it or equal to it, a blank depth or one that is no
// number among depths that are filled, a negative depth. The judgement file
// is written as it always is; these tell the user where the data it came
// from looks wrong. Worded in wording/depth_warning_texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "failures/source_place.h"

namespace kj {

enum class DepthWarningKind {
    Shallower,   // shallower than the depth before it
    Blank,       // blank, where other depths of the table are filled
    NotANumber,  // does not begin with a number, and is read as 0
    Negative,    // below 0
    Equal,       // the same as the depth before it
};
inline constexpr std::size_t kDepthWarningKinds = 5;

// Warnings of each kind a table names; the rest are counted. A notice names
// no more.
inline constexpr std::size_t kDepthWarningsNamed = 5;

// A depth as written: its text without the blanks around it, or of a text
// too long to keep its first characters and the length of the whole.
struct WrittenDepth {
    std::u16string text;
    std::int64_t length = 0;  // characters of the whole when `text` is its start; else 0
};

struct DepthWarning {
    DepthWarningKind kind{};
    SourcePlace place;  // the depth's file, record and item
    WrittenDepth depth;
    // Shallower and Equal: the depth before it that it was compared with.
    int previous_record = 0;
    WrittenDepth previous{};
};

// The warnings of one or more tables: of each kind the first ones, and how
// many there are in all.
struct DepthWarnings {
    std::vector<DepthWarning> named;  // table by table, each in record order
    std::array<std::int64_t, kDepthWarningKinds> counts{};

    std::int64_t count(DepthWarningKind kind) const {
        return counts[static_cast<std::size_t>(kind)];
    }
    std::int64_t total() const {
        std::int64_t all = 0;
        for (const std::int64_t count : counts) all += count;
        return all;
    }
    bool empty() const { return total() == 0; }

    // Another table's warnings, after these.
    void Append(const DepthWarnings& more) {
        named.insert(named.end(), more.named.begin(), more.named.end());
        for (std::size_t k = 0; k < counts.size(); ++k) counts[k] += more.counts[k];
    }
};

}  // namespace kj
