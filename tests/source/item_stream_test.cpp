/*
 * Checks that ItemStream cuts the same items wherever the borders between chunks fall. A
 * StringSource supplies the bytes, and items leave the stream either through Keep, which stores a
 * limited number of bytes in a KeptText, or through Skip, which only passes them. Hand-written
 * cases fix the rules, and random ones compare items, offsets and content end with PlainItems step
 * by step. The remaining tests cover reading ahead and a source that fails.
 */
#include "source/item_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/plain_reading.h"

namespace kj {
namespace {

using test::PlainItems;
using test::StringSource;

// Chunk sizes that put chunk borders everywhere, and the ordinary one.
constexpr std::size_t kChunkSizes[] = {1, 2, 3, 7, 64, 65, kDefaultChunkBytes};

// Every item the stream gives until it reports the end of the bytes.
std::vector<std::string> AllItems(std::string_view bytes, std::size_t chunk_bytes) {
    StringSource source(bytes, chunk_bytes);
    ItemStream stream(source, chunk_bytes);
    std::vector<std::string> items;
    // One KeptText serves for all the items, so its bytes are copied out after each call. The
    // limit of 1000 is well above the longest item in the cases, 150 bytes, so none is cut.
    KeptText item;
    while (stream.Keep(item, 1000)) items.push_back(item.bytes());
    return items;
}

struct ItemCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> items;
};

TEST(ItemStream, CutsItemsByTheRulesWhereverTheChunksEnd) {
    // In the case of a CR before the closing quote, that CR is content and the LF after the quote
    // is a separator by itself, so the two must not be joined as one line end. The item of 150
    // bytes cannot fit in two chunks of 64.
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
        {"a CR closing a quoted item keeps the LF after the quote", "\"a\r\"\nb", {"a\r", "b"}},
        {"bytes after a closing quote are dropped", "\"a\"xyz,b", {"a", "b"}},
        {"a quoted item after spaces", "  \" a \",b", {" a ", "b"}},
        {"an empty quoted item", "\"\",b", {"", "b"}},
        {"no closing quote runs to the end", "\"a,b\r\nc", {"a,b\r\nc"}},
        {"a lone quote at the end", "a,\"", {"a", ""}},
        {"an item longer than a block", std::string(150, 'x') + ",y", {std::string(150, 'x'), "y"}},
    };
    for (const ItemCase& c : cases) {
        // With chunks of one byte every CR LF pair is split, so the stream has to remember the CR
        // across the border.
        for (std::size_t chunk : kChunkSizes) {
            EXPECT_EQ(AllItems(c.bytes, chunk), c.items) << c.what << ", chunks of " << chunk;
        }
    }
}

TEST(ItemStream, KeepsAtMostTheBytesAskedForAndPassesTheRest) {
    for (std::size_t chunk : kChunkSizes) {
        // These are 18 bytes: 7 up to the first comma, 7 for the quoted item with its quotes, 3
        // for lm and its comma, and 1 for n.
        StringSource source("abcdef,\"ghijk\"lm,n", chunk);
        ItemStream stream(source, chunk);
        KeptText item;
        ASSERT_TRUE(stream.Keep(item, 3));
        EXPECT_EQ(item.bytes(), "abc");
        EXPECT_TRUE(item.cut());
        // The first call passed over def as well, so this one starts at the quoted item. The
        // quotes do not count towards the limit of 2.
        ASSERT_TRUE(stream.Keep(item, 2));
        EXPECT_EQ(item.bytes(), "gh");
        ASSERT_TRUE(stream.Keep(item, 0));
        EXPECT_EQ(item.bytes(), "");
        // Nothing is stored with a limit of 0, yet the item is still measured: n is one character.
        EXPECT_EQ(item.characters(), 1u);
        EXPECT_FALSE(stream.Keep(item, 9));
        EXPECT_EQ(stream.offset(), 18);
    }
}

// Keeping and passing over items in any mix, the stream and the plain reading
// agree on every item, on where each next item starts, and in the end on
// where the content ends; the stream says that only blanks remain only when
// it is so.
TEST(ItemStream, AgreesWithAPlainReadingInAnyChunks) {
    const std::string alphabet = "0123456789 .,,,\r\r\n\n\t\x1A\"\x81\x95\\";
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 300, '\0');
        for (char& c : bytes) c = alphabet[pick(random)];
        if (round % 4 == 0) std::erase(bytes, '"');  // the common case: no quote at all
        // A third of the rounds use chunks of 1 to 8 bytes, which often split line ends and quoted
        // items; the others go up to 200.
        const std::size_t chunk = round % 3 == 0 ? 1 + random() % 8 : 1 + random() % 200;
        StringSource source(bytes, 1 + random() % 300, round);
        ItemStream stream(source, chunk);
        PlainItems plain(bytes);
        SCOPED_TRACE(testing::PrintToString(bytes) + ", chunks of " + std::to_string(chunk));
        while (true) {
            // Checked in one direction only: the stream may answer false while blanks are all that
            // is left, because it has not read that far, whereas the plain reading has all the
            // bytes.
            if (stream.OnlyBlanksRemain()) {
                ASSERT_TRUE(plain.OnlyBlanksRemain());
            }
            ASSERT_EQ(stream.offset(), static_cast<std::int64_t>(plain.offset()));
            if (random() % 2 == 0) {
                // Limits of 0 to 3 make cuts frequent. The limit of 1000 exceeds the longest
                // input, 299 bytes, so those items stay whole.
                const std::size_t max_bytes = random() % 3 == 0 ? random() % 4 : 1000;
                KeptText item;
                const bool present = stream.Keep(item, max_bytes);
                const std::optional<std::string> expected = plain.Next();
                ASSERT_EQ(present, expected.has_value());
                if (!present) break;
                ASSERT_EQ(item.bytes(), expected->substr(0, max_bytes));
                // An item of exactly max_bytes is whole and does not count as cut.
                ASSERT_EQ(item.cut(), expected->size() > max_bytes);
            } else {
                // A count of 0 is possible and must move neither reader.
                const int count = static_cast<int>(random() % 20);
                int expected = 0;
                while (expected < count && plain.Next()) ++expected;
                // Skip returns the number of items passed. Fewer than asked means that the bytes
                // ran out for both readers, so the walk stops there.
                ASSERT_EQ(stream.Skip(count), expected) << count;
                if (expected < count) break;
            }
        }
        // content_end covers only what has been read so far, so the source is used up before the
        // two ends are compared.
        stream.Drain();
        EXPECT_EQ(stream.content_end(), static_cast<std::int64_t>(plain.content_end()));
        EXPECT_TRUE(stream.OnlyBlanksRemain());
        EXPECT_FALSE(stream.error());
    }
}

TEST(ItemStream, LooksAheadForContentOnlyWhenAsked) {
    // After b and its line end, at offset 5, come 500 spaces, a CR LF and the x, 508 bytes in all,
    // so the x lies many chunks of 16 ahead.
    const std::string bytes = "a,b\r\n" + std::string(500, ' ') + "\r\nx";
    StringSource source(bytes, 16);
    ItemStream stream(source, 16);
    KeptText item;
    ASSERT_TRUE(stream.Keep(item, 9));
    ASSERT_TRUE(stream.Keep(item, 9));
    // False here means that the stream cannot tell yet: the x has not been read.
    EXPECT_FALSE(stream.OnlyBlanksRemain());
    EXPECT_LT(stream.content_end(), 500) << "nothing was read ahead";
    // This question does make the stream read on until it meets the x, which moves content_end to
    // 508, one past the last byte that is not blank.
    EXPECT_TRUE(stream.HasContentFrom(stream.offset()));
    EXPECT_EQ(stream.content_end(), static_cast<std::int64_t>(bytes.size()));
    EXPECT_FALSE(stream.HasContentFrom(static_cast<std::int64_t>(bytes.size())));
}

// A source that fails after its first bytes.
class FailingSource final : public ByteSource {
  public:
    // Gives a single byte however large the span is, so into must have room for at least one. A
    // failing call leaves got at 0.
    std::error_code Read(std::span<char> into, std::size_t& got) override {
        got = 0;
        if (reads_++ > 0) return std::make_error_code(std::errc::io_error);
        into[0] = 'a';
        got = 1;
        return {};
    }

  private:
    int reads_ = 0;
};

TEST(ItemStream, ReadErrorEndsTheStreamAndIsKept) {
    FailingSource source;
    ItemStream stream(source, 4);
    KeptText item;
    // The byte read before the error still comes out as an item; the error ends it as the end of
    // the bytes would.
    ASSERT_TRUE(stream.Keep(item, 9));
    EXPECT_EQ(item.bytes(), "a");
    EXPECT_FALSE(stream.Keep(item, 9));
    EXPECT_TRUE(stream.OnlyBlanksRemain());
    // OnlyBlanksRemain is true here just as at a proper end, so error() is what tells the two
    // apart.
    EXPECT_EQ(stream.error(), std::errc::io_error);
}

}  // namespace
}  // namespace kj
