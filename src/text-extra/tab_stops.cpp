#include "text-extra/tab_stops.h"

#include "text/delimited.h"

namespace kj {

// Searches two copies: the unchanged text, where the runs are found and the
// tab stops measured, and the working text being rebuilt, whose part from the
// search position on always equals the unchanged text's part from its own.
std::u16string SpacesToTabs(std::u16string_view text, int tabWidth) {
    if (tabWidth < 1) return std::u16string(text);
    const std::size_t width = static_cast<std::size_t>(tabWidth);
    const std::u16string run(width, u' ');
    std::u16string working(text);
    std::size_t a = 0;  // search position in text
    std::size_t b = 0;  // search position in the working text
    for (;;) {
        a = text.find(run, a);
        if (a == std::u16string_view::npos) return working;
        b = working.find(run, b);
        if (b == std::u16string::npos) return working;     // cannot happen: the tails are equal
        const std::size_t stop = (a / width + 1) * width;  // first tab stop after column a
        working.resize(b);
        working += u'\t';
        working.append(text.substr(stop));
        a = stop;
        b += 1;
    }
}

// Expands in a buffer that holds the text, a NUL and room for every TAB to
// grow to tabWidth blanks; each TAB is overwritten in place by its blanks and
// whatever would run past the buffer's end is dropped.
std::u16string TabsToSpaces(std::u16string_view text, int tabWidth) {
    const int tabs = CountChar(text, u"\t");
    if (tabs == 0 || tabWidth < 1) return std::u16string(text);
    const std::size_t width = static_cast<std::size_t>(tabWidth);
    const std::size_t length = text.size() + 1 + (width - 1) * static_cast<std::size_t>(tabs);
    std::u16string buffer(text);
    buffer += u'\0';
    buffer.resize(length, u' ');
    std::size_t from = 0;
    for (int i = 0; i < tabs; ++i) {
        const std::size_t tab = buffer.find(u'\t', from);
        if (tab == std::u16string::npos) {
            from = 0;
            continue;
        }
        buffer.replace(tab, 1, width - tab % width, u' ');
        buffer.resize(length);
        from = tab + 1;
    }
    return buffer.substr(0, buffer.find(u'\0'));
}

}  // namespace kj
