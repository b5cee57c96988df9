/*
 * Turns numbers, values and source places into the pieces that messages are joined from. Digits
 * all come from Number, which Count, GroupedNumber, ShownValue and SourcePlaceText build on, and
 * the functions share no state.
 */
#include "wording/message_format.h"

#include <algorithm>

#include "platform/native_path.h"

namespace kj {

std::u16string Number(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string Count(std::size_t count) {
    return Number(static_cast<std::int64_t>(count));
}

std::u16string GroupedNumber(std::int64_t value) {
    std::u16string digits = Number(value);
    const std::size_t first = !digits.empty() && digits.front() == u'-' ? 1 : 0;
    // Works from the right, so an insertion never moves digits still to be grouped. Counting from
    // `first` keeps a comma from following the sign: "-32767" becomes "-32,767", but "-100" stays
    // as it is.
    for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, u",");
    return digits;
}

std::u16string ShownValue(std::u16string_view text, std::int64_t length) {
    constexpr std::size_t kShownCharacters = 32;
    // The default 0, or a length below the text's own, means that `text` is the whole value.
    length = std::max<std::int64_t>(length, static_cast<std::int64_t>(text.size()));
    if (length <= static_cast<std::int64_t>(kShownCharacters)) return std::u16string(text);
    // `text` may hold fewer than 32 units although `length` is larger.
    std::size_t cut = std::min(kShownCharacters, text.size());
    // A surrogate pair stays whole.
    if (cut > 0 && cut < text.size() && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;
    return std::u16string(text.substr(0, cut)) + u"…（" + Number(length) + u" 文字）";
}

std::u16string Quoted(std::u16string_view text) {
    return u"「" + std::u16string(text) + u"」";
}

std::u16string QuotedPath(const std::filesystem::path& path) {
    return Quoted(PathText(path));
}

std::u16string SourcePlaceText(std::u16string_view file, std::int64_t record, std::int64_t item) {
    std::u16string place(file);
    // Without a record the item is dropped too, since its number counts within a record.
    if (record > 0) {
        place += u" の " + Number(record) + u" 番目のレコード";
        if (item > 0) place += u"、" + Number(item) + u" 番目の項目";
    }
    return place;
}

std::u16string SourcePlaceText(const SourcePlace& place) {
    const std::string_view file = place.file != nullptr ? place.file : "";
    // Widens byte by byte, which is right for ASCII file names only.
    return SourcePlaceText(std::u16string(file.begin(), file.end()), place.record, place.item);
}

}  // namespace kj
