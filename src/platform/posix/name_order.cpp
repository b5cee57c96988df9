#include "platform/name_order.h"

#include <string_view>

namespace kj {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares the runs of digits starting at `a` and `b` as numbers and moves
// both past them: <0, 0 or >0.
int CompareNumbers(std::string_view& a, std::string_view& b) {
    const auto digits = [](std::string_view text) {
        std::size_t n = 0;
        while (n < text.size() && IsDigit(text[n])) ++n;
        return n;
    };
    const auto significant = [](std::string_view run) {
        const std::size_t first = run.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : run.substr(first);
    };
    const std::size_t a_length = digits(a), b_length = digits(b);
    const std::string_view a_number = significant(a.substr(0, a_length));
    const std::string_view b_number = significant(b.substr(0, b_length));
    a.remove_prefix(a_length);
    b.remove_prefix(b_length);
    if (a_number.size() != b_number.size()) return a_number.size() < b_number.size() ? -1 : 1;
    return a_number.compare(b_number);
}

// The names compared with case ignored and numbers as numbers. UTF-8 bytes
// compare in the order of their code points.
int CompareNames(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (IsDigit(a.front()) && IsDigit(b.front())) {
            if (const int order = CompareNumbers(a, b); order != 0) return order;
            continue;
        }
        const auto left = static_cast<unsigned char>(Folded(a.front()));
        const auto right = static_cast<unsigned char>(Folded(b.front()));
        if (left != right) return left < right ? -1 : 1;
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    return a.empty() ? (b.empty() ? 0 : -1) : 1;
}

}  // namespace

bool NameBefore(const std::filesystem::path& a, const std::filesystem::path& b) {
    const int order = CompareNames(a.native(), b.native());
    return order != 0 ? order < 0 : a.native() < b.native();
}

}  // namespace kj
