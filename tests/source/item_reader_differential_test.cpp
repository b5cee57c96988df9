// The item reader tests several bytes at a time; this compares it, on many
// generated inputs, with a plain reader that looks at one byte at a time.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "source/item_reader.h"

namespace kj {
namespace {

bool IsSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1A';
}

// One step of the walk: whether only blanks remained, then the item read.
struct Step {
    bool at_end;
    bool present;
    std::string item;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << (step.at_end ? "end " : "")
         << (step.present ? testing::PrintToString(step.item) : "absent");
}

std::vector<Step> PlainSteps(const std::string& bytes) {
    std::size_t content_end = bytes.size();
    while (content_end > 0 && IsBlank(bytes[content_end - 1])) --content_end;
    std::vector<Step> steps;
    std::size_t at = 0;
    while (true) {
        Step step{at >= content_end, at < bytes.size(), {}};
        if (!step.present) {
            steps.push_back(step);
            return steps;
        }
        while (at < bytes.size() && bytes[at] == ' ') ++at;
        if (at < bytes.size() && bytes[at] == '"') {
            std::size_t close = bytes.find('"', at + 1);
            if (close == std::string::npos) {
                step.item = bytes.substr(at + 1);
                at = bytes.size();
                steps.push_back(step);
                continue;
            }
            step.item = bytes.substr(at + 1, close - at - 1);
            at = close + 1;
            while (at < bytes.size() && !IsSeparator(bytes[at])) ++at;
        } else {
            std::size_t start = at;
            while (at < bytes.size() && !IsSeparator(bytes[at])) ++at;
            step.item = bytes.substr(start, at - start);
        }
        if (at < bytes.size()) {
            at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        }
        steps.push_back(step);
    }
}

std::vector<Step> ReaderSteps(const std::string& bytes) {
    ItemReader reader(bytes);
    std::vector<Step> steps;
    while (true) {
        Step step{reader.AtEnd(), false, {}};
        std::string_view item;
        step.present = reader.Next(item);
        step.item = item;
        steps.push_back(step);
        if (!step.present) return steps;
    }
}

TEST(ItemReader, AgreesWithAPlainByteByByteReader) {
    // Few kinds of bytes, so separators, quotes and blanks meet often, and
    // lengths that span several of the 64-byte blocks the reader scans.
    const std::string alphabet = "0123456789 .,,,\r\r\n\n\t\x1A\"\x81\x95\\";
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 200, '\0');
        for (char& c : bytes) c = alphabet[pick(random)];
        if (round % 4 == 0) std::erase(bytes, '"');  // the common case: no quote at all
        ASSERT_EQ(ReaderSteps(bytes), PlainSteps(bytes)) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace kj
