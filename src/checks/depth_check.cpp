/*
 * Compares each depth with the last usable number before it and gathers warnings. Depths that the
 * inline Check cannot accept at once reach CheckAny, which warns and then either keeps the depth
 * as the new previous one or passes over it. Finish then drops what concerns records beyond the
 * real end and totals the counts.
 */
#include "checks/depth_check.h"

#include <algorithm>
#include <utility>

#include "platform/cp932.h"
#include "text/trim.h"

namespace kj {
namespace {

WrittenDepth Written(std::string_view bytes, std::int64_t length) {
    const std::u16string text = DecodeCp932(bytes);
    // A cut text keeps what it has of its end: it is not the end of the depth.
    if (length > 0) return {text, length};
    return {std::u16string(Trim(text)), 0};
}

std::size_t Index(DepthWarningKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

DepthCheck::DepthCheck(const char* file, int item, std::size_t named)
    : file_(file), item_(item), named_(named) {}

void DepthCheck::CheckAny(int record, const SeenDepth& depth) {
    if (!depth.number.has_number) {
        if (!depth.blank && first_filled_ == 0) first_filled_ = record;
        Warn(depth.blank ? DepthWarningKind::Blank : DepthWarningKind::NotANumber, record, depth,
             false);
        PassOver();
        return;
    }
    if (first_filled_ == 0) first_filled_ = record;
    // Beyond the range of a double: no number to compare, and the merge
    // fails at it when it compares it.
    if (depth.number.overflow) {
        PassOver();
        return;
    }
    const double value = depth.number.value;
    // A negative depth can bring a second warning: after 5, a depth of -2 is both Negative and
    // Shallower.
    if (value < 0) Warn(DepthWarningKind::Negative, record, depth, false);
    if (previous_.record != 0) {
        if (value < previous_.value) {
            Warn(DepthWarningKind::Shallower, record, depth, true);
        } else if (value == previous_.value) {
            Warn(DepthWarningKind::Equal, record, depth, true);
        }
    }
    // Comes after the warnings, since Warn reads previous_ for the depth compared with. A
    // shallower depth is kept too: in 5, 3, 4 only the 3 is warned about.
    Keep(record, depth);
}

void DepthCheck::PassOver() {
    // When the view already points into previous_bytes_, an earlier call made the copy, and a run
    // of blanks needs no other.
    if (previous_.record == 0 || previous_.bytes.data() == previous_bytes_.data()) return;
    previous_bytes_.assign(previous_.bytes);
    previous_.bytes = previous_bytes_;
}

void DepthCheck::Warn(DepthWarningKind kind, int record, const SeenDepth& depth, bool compared) {
    std::size_t& named = named_of_kind_[Index(kind)];
    // Once the limit for a kind is reached, only the record number is stored, which is enough for
    // Finish to count it.
    if (named == named_) {
        unnamed_records_[Index(kind)].push_back(record);
        return;
    }
    ++named;
    DepthWarning warning{kind, {file_, record, item_}, Written(depth.bytes, depth.length)};
    if (compared) {
        warning.previous_record = previous_.record;
        warning.previous = Written(previous_.bytes, previous_.length);
    }
    found_.named.push_back(std::move(warning));
}

DepthWarnings DepthCheck::Finish(int records) && {
    const bool filled = first_filled_ != 0 && first_filled_ <= records;
    auto dropped = [&](const DepthWarning& warning) {
        return warning.place.record > records ||
               (warning.kind == DepthWarningKind::Blank && !filled);
    };
    std::erase_if(found_.named, dropped);
    found_.counts = {};
    for (const DepthWarning& warning : found_.named) ++found_.counts[Index(warning.kind)];
    for (std::size_t k = 0; k < kDepthWarningKinds; ++k) {
        // With unnamed records 4, 7 and 9 and `records` 7, upper_bound stops at the 9 and 2 are
        // added.
        const std::vector<int>& unnamed = unnamed_records_[k];
        // Records come in order: those that exist are the first ones.
        found_.counts[k] +=
            std::upper_bound(unnamed.begin(), unnamed.end(), records) - unnamed.begin();
    }
    // The loop has also counted unnamed blanks, which `dropped` never sees.
    if (!filled) found_.counts[Index(DepthWarningKind::Blank)] = 0;
    return std::move(found_);
}

}  // namespace kj
