#include "wording/status_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/cp932.h"
#include "platform/utf8.h"

namespace kj {
namespace {

// A line of so many columns, a column a byte of the text's code page 932
// form, as the window's Japanese font draws half- and full-width characters.
FitsLine Columns(std::size_t columns) {
    return [columns](std::u16string_view text) { return EncodeCp932(text).size() <= columns; };
}

// Under the success text: the file written with its folder and its counts;
// a path too long for the line loses its middle, never its name or the
// counts.
TEST(DoneStatusText, NamesTheFileWrittenAndItsCounts) {
    ConversionSummary summary;
    summary.layer_records = 50;
    summary.point_records = 50;
    const std::u16string counts = u"（LAYER 50 件、POINT 50 件）";  // 28 columns
    const std::u16string path = u"C:\\データ\\現場1\\No.7.dat";     // 24 columns
    const struct {
        const char* name;
        std::size_t columns;
        std::u16string second_line;
    } cases[] = {
        {"room to spare", 80, path + counts},
        {"just room", 52, path + counts},
        {"the folders shortened", 48, u"C:\\データ…\\No.7.dat" + counts},
        {"only the file name", 39, u"…\\No.7.dat" + counts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUtf8(DoneStatusText(path, summary, Columns(c.columns))),
                  ToUtf8(kStatusDone + (u"\n" + c.second_line)));
    }
}

}  // namespace
}  // namespace kj
