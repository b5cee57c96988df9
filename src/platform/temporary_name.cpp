/*
 * Builds the names of temporary files and reads the process number back out of them. The parser
 * strips the prefix and suffix, then walks one shrinking view over the rest: number, dash, number.
 * The builder spells the same shape in its own literals, so both have to change together.
 */
#include "platform/temporary_name.h"

#include <string>
#include <string_view>

#include "platform/native_path.h"

namespace kj {
namespace {

constexpr std::u16string_view kStart = u".kj-";
constexpr std::u16string_view kEnd = u".tmp";

// Reads a number of decimal digits from the start of `text`, which it then
// leaves after them; false when there is none or it overflows.
bool ReadNumber(std::u16string_view& text, std::uint64_t& number) {
    std::size_t digits = 0;
    number = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') {
        // Tested before multiplying: a number that passes still fits in 64 bits after * 10 + 9.
        if (number > (UINT64_MAX - 9) / 10) return false;
        number = number * 10 + static_cast<std::uint64_t>(text[digits] - u'0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

}  // namespace

std::filesystem::path TemporaryName(std::uint64_t process, std::uint64_t number) {
    const std::string name =
        ".kj-" + std::to_string(process) + "-" + std::to_string(number) + ".tmp";
    return PathFromUtf8(name);
}

std::uint64_t WriterOfTemporaryName(const std::filesystem::path& name) {
    const std::u16string text = PathText(name);
    std::u16string_view rest = text;
    if (rest.size() < kStart.size() + kEnd.size()) return 0;
    if (!rest.starts_with(kStart) || !rest.ends_with(kEnd)) return 0;
    rest.remove_prefix(kStart.size());
    rest.remove_suffix(kEnd.size());
    std::uint64_t process = 0;
    std::uint64_t number = 0;
    if (!ReadNumber(rest, process) || !rest.starts_with(u'-')) return 0;
    rest.remove_prefix(1);
    // Nothing may follow the second number: ".kj-12-3.tmp" gives 12, ".kj-12-3x.tmp" gives 0.
    if (!ReadNumber(rest, number) || !rest.empty()) return 0;
    return process;
}

}  // namespace kj
