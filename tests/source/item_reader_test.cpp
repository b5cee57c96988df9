/*
 * Checks how ItemReader cuts raw bytes into items, using small inputs written by hand. AllItems
 * calls Next until it reports nothing more, and the whole list is compared, so a surplus or
 * missing item at the end shows as well. AtEnd is tested apart because it answers another
 * question: whether only blanks remain, not whether Next has run out of items.
 */
#include "source/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kj {
namespace {

// Every item the reader gives until it reports the end of the bytes.
std::vector<std::string> AllItems(std::string_view bytes) {
    ItemReader reader(bytes);
    std::vector<std::string> items;
    // Next hands out a view, so each item is copied into a string before the following call.
    std::string_view item;
    while (reader.Next(item)) items.emplace_back(item);
    return items;
}

struct ItemCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> items;
};

TEST(ItemReader, CutsItemsByTheRules) {
    // A separator ends the item before it and does not promise one after it. In "a," no byte
    // follows the comma, so there is no second item; in "a,  " two spaces follow, which are
    // skipped and leave an empty item.
    const ItemCase cases[] = {
        {"commas", "a,b,c", {"a", "b", "c"}},
        {"each line end is one separator", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"CR CR is two separators", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two separators", "a\n\rb", {"a", "", "b"}},
        {"two separators give an empty item", "a,,b", {"a", "", "b"}},
        {"an item after a trailing comma is absent", "a,", {"a"}},
        {"a trailing line end ends the last item", "a\r\n", {"a"}},
        {"spaces before an item are skipped, after it kept", "  a  , b", {"a  ", "b"}},
        {"only spaces are skipped before an item", "\ta", {"\ta"}},
        {"spaces up to a separator give an empty item", "a,   ,b", {"a", "", "b"}},
        {"spaces at the very end give an empty item", "a,  ", {"a", ""}},
        {"a quote inside an unquoted item is ordinary", "ab\"c,d", {"ab\"c", "d"}},
        {"quotes hold commas and line ends", "\"a,b\r\nc\",d", {"a,b\r\nc", "d"}},
        {"bytes after a closing quote are dropped", "\"a\"xyz,b", {"a", "b"}},
        {"a quoted item after spaces", "  \" a \",b", {" a ", "b"}},
        {"an empty quoted item", "\"\",b", {"", "b"}},
        {"no closing quote runs to the end", "\"a,b\r\nc", {"a,b\r\nc"}},
        {"a lone quote at the end", "a,\"", {"a", ""}},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(AllItems(c.bytes), c.items) << c.what;
    }
}

TEST(ItemReader, EndIsReachedWhenOnlyBlanksRemain) {
    struct EndCase {
        std::string bytes;
        bool at_end;
    };
    // The last literal is in two parts because a hex escape takes in every hex digit after it, and
    // the letter a is one.
    const EndCase cases[] = {
        {"", true},
        {" \t\r\n\x1A\r\n", true},
        {"\r\n\r\n  x", false},
        {"\x1A"
         "a",
         false},
    };
    for (const EndCase& c : cases) {
        EXPECT_EQ(ItemReader(c.bytes).AtEnd(), c.at_end) << testing::PrintToString(c.bytes);
    }

    // Reading b uses up the first CR LF, which leaves a CR LF and \x1A, all blanks, so AtEnd is
    // true. Next still succeeds, giving the empty item that the second CR LF ends.
    ItemReader reader("a,b\r\n\r\n\x1A");
    std::string_view item;
    ASSERT_TRUE(reader.Next(item));
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_TRUE(reader.Next(item));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.Next(item)) << "blank lines still hold empty items";
    EXPECT_EQ(item, "");
}

}  // namespace
}  // namespace kj
