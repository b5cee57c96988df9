#pragma once

// For tests and fuzz targets of the chunked reading: bytes handed out in pieces, and a plain
// reading of items and records that looks at one byte at a time on the whole
// text, as the rules say, to compare it with.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "source/record_reader.h"

namespace kj::test {

// The bytes of a text, in pieces of 1 to `max_piece` bytes at random.
class StringSource final : public ByteSource {
  public:
    StringSource(std::string_view bytes, std::size_t max_piece, std::uint32_t seed = 1)
        : bytes_(bytes), max_piece_(std::max<std::size_t>(max_piece, 1)), random_(seed) {}

    std::error_code Read(std::span<char> into, std::size_t& got) override {
        got = std::min({into.size(), bytes_.size(), 1 + random_() % max_piece_});
        std::copy_n(bytes_.data(), got, into.data());
        bytes_.remove_prefix(got);
        return {};
    }

  private:
    std::string_view bytes_;
    std::size_t max_piece_;
    std::mt19937 random_;
};

inline bool IsSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1A';
}

// Items read one byte at a time.
class PlainItems {
  public:
    explicit PlainItems(std::string_view bytes) : bytes_(bytes) {
        while (content_end_ > 0 && IsBlank(bytes_[content_end_ - 1])) --content_end_;
    }

    bool OnlyBlanksRemain() const { return at_ >= content_end_; }
    std::size_t offset() const { return at_; }
    std::size_t content_end() const { return content_end_; }

    // The next item, or nothing at the very end.
    std::optional<std::string> Next() {
        if (at_ == bytes_.size()) return std::nullopt;
        while (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
        std::string item;
        if (at_ < bytes_.size() && bytes_[at_] == '"') {
            const std::size_t close = bytes_.find('"', at_ + 1);
            if (close == std::string_view::npos) {
                item = bytes_.substr(at_ + 1);
                at_ = bytes_.size();
                return item;
            }
            item = bytes_.substr(at_ + 1, close - at_ - 1);
            at_ = close + 1;
            while (at_ < bytes_.size() && !IsSeparator(bytes_[at_])) ++at_;
        } else {
            const std::size_t start = at_;
            while (at_ < bytes_.size() && !IsSeparator(bytes_[at_])) ++at_;
            item = bytes_.substr(start, at_ - start);
        }
        if (at_ < bytes_.size()) at_ += bytes_.substr(at_, 2) == "\r\n" ? 2 : 1;
        return item;
    }

  private:
    std::string_view bytes_;
    std::size_t content_end_ = bytes_.size();
    std::size_t at_ = 0;
};

// The records of a file walked on its whole text: every item of each, or the
// failure (TruncatedRecord or TooManyRecords) and its record.
struct PlainWalk {
    std::vector<std::vector<std::string>> records;
    std::optional<FailureKind> failure;
    int failed_record = 0;
};

inline PlainWalk WalkPlainly(std::string_view bytes, int items_per_record) {
    PlainWalk walk;
    PlainItems items(bytes);
    while (!items.OnlyBlanksRemain()) {
        const int record = static_cast<int>(walk.records.size()) + 1;
        if (record > kMaxRecords) {
            walk.failure = FailureKind::TooManyRecords;
            walk.failed_record = record;
            return walk;
        }
        std::vector<std::string> texts;
        for (int i = 0; i < items_per_record; ++i) {
            std::optional<std::string> item = items.Next();
            if (!item) {
                walk.failure = FailureKind::TruncatedRecord;
                walk.failed_record = record;
                return walk;
            }
            texts.push_back(std::move(*item));
        }
        walk.records.push_back(std::move(texts));
    }
    return walk;
}

}  // namespace kj::test
