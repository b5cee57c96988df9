#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/file_bytes.h"

namespace kj {
namespace {

TEST(Cp932, DecodesTheWindowsTable) {
    EXPECT_EQ(DecodeCp932("\x5C"), u"\\");  // a backslash, not a yen sign
    EXPECT_EQ(DecodeCp932("\x7E"), u"~");
    EXPECT_EQ(DecodeCp932("\x81\x60"), u"\uFF5E");
    EXPECT_EQ(DecodeCp932("\xB1\xDE"), u"ｱﾞ");
}

TEST(Cp932, TrailByte5CSurvivesARoundTrip) {
    for (std::u16string text : {u"表", u"ソ", u"C:\\表\\ソフト"}) {
        EXPECT_EQ(DecodeCp932(EncodeCp932(text)), text);
    }
    EXPECT_EQ(EncodeCp932(u"表"), "\x95\x5C");
    EXPECT_EQ(EncodeCp932(u"ソ"), "\x83\x5C");
}

TEST(Cp932, UnreadableBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeCp932("A\x81"), u"A\uFFFD");     // lone lead byte at the end
    EXPECT_EQ(DecodeCp932("\x81\x20"), u"\uFFFD ");  // a bad trail byte stays itself
    EXPECT_EQ(DecodeCp932("\x85\x40"), u"\uFFFD");   // a lead byte with no characters
}

TEST(Cp932, CharactersItCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp932(u"a\u00E9b"), "a?b");
    EXPECT_EQ(EncodeCp932(u"\U0001F600"), "?");
    EXPECT_EQ(EncodeCp932(u"a\xD800"), "a?");         // a lone surrogate
    EXPECT_EQ(EncodeCp932(u"\xD800z\xDC00"), "?z?");  // ... takes no neighbour with it
}

// Single bytes above 0x7F and control codes must keep their places between ordinary and
// double-byte characters in both directions.
TEST(Cp932, SingleBytesKeepTheirPlaceAmongOtherCharacters) {
    const std::string bytes =
        "\xA0"
        "A\x1A\x81\x40\xFD\x7F\x95\x5C\xFF\x1C\x80\xFE";
    const std::u16string text = u"\uF8F0A\u001A\u3000\uF8F1\u007F表\uF8F3\u001C\u0080\uF8F2";
    EXPECT_EQ(DecodeCp932(bytes), text);
    EXPECT_EQ(EncodeCp932(text), bytes);
    EXPECT_EQ(EncodeCp932(u"\u00AD表\uF86F"), "?\x95\x5C?");
}

// The two published tables of code page 932: every code with the character it reads as, and
// the characters with the bytes written for each.
struct CodePageTables {
    std::map<unsigned, char16_t> reads;         // the plain table
    std::map<unsigned, char16_t> bestFitReads;  // the best-fit table's single and double bytes
    std::map<char16_t, unsigned> writes;        // the best-fit table's characters
};

std::filesystem::path DataFile(const char* name) {
    return test::SourceDir() / "data/cp932" / name;
}

unsigned ParseHex(const std::string& word) {
    return static_cast<unsigned>(std::stoul(word, nullptr, 16));
}

// Lines "0xCODE<TAB>0xCHAR<TAB>#name"; undefined codes have no character.
std::map<unsigned, char16_t> ReadPlainTable(const std::filesystem::path& file) {
    std::map<unsigned, char16_t> reads;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string code, character;
        if (!(words >> code >> character) || code.rfind("0x", 0) != 0) continue;
        if (character.rfind("0x", 0) == 0)
            reads[ParseHex(code)] = static_cast<char16_t>(ParseHex(character));
    }
    return reads;
}

// Sections MBTABLE, DBCSTABLE (one per lead byte, named in its comment) and WCTABLE, each
// announcing how many lines of "0xFROM 0xTO ;comment" it holds; the announced counts are
// checked so that a misread section cannot pass unnoticed.
void ReadBestFitTable(const std::filesystem::path& file, CodePageTables& tables) {
    std::ifstream in(file, std::ios::binary);
    std::string line, section;
    unsigned leadByte = 0, announced = 0, read = 0;
    auto closeSection = [&] { EXPECT_EQ(read, announced) << section << " " << leadByte; };
    while (std::getline(in, line)) {
        const std::string comment = line.substr(std::min(line.find(';'), line.size()));
        std::istringstream words(line.substr(0, line.find(';')));
        std::string first, second;
        if (!(words >> first)) continue;
        if (first == "MBTABLE" || first == "DBCSTABLE" || first == "WCTABLE") {
            if (!section.empty()) closeSection();
            words >> announced;
            section = first;
            read = 0;
            const size_t lead = comment.find("LeadByte = ");
            leadByte = lead == std::string::npos ? 0 : ParseHex(comment.substr(lead + 11));
            continue;
        }
        if (first == "DBCSRANGE" || first == "ENDCODEPAGE") {
            if (!section.empty()) closeSection();
            section.clear();
            continue;
        }
        if (comment.find("Lead Byte Range") != std::string::npos) continue;  // not a mapping
        if (section.empty() || first.rfind("0x", 0) != 0 || !(words >> second)) continue;
        ++read;
        if (section == "MBTABLE")
            tables.bestFitReads[ParseHex(first)] = static_cast<char16_t>(ParseHex(second));
        if (section == "DBCSTABLE")
            tables.bestFitReads[leadByte * 256 + ParseHex(first)] =
                static_cast<char16_t>(ParseHex(second));
        if (section == "WCTABLE")
            tables.writes[static_cast<char16_t>(ParseHex(first))] = ParseHex(second);
    }
    EXPECT_TRUE(section.empty()) << "the best-fit table ends early";
}

const CodePageTables& Tables() {
    static const CodePageTables tables = [] {
        CodePageTables read;
        read.reads = ReadPlainTable(DataFile("cp932.txt"));
        ReadBestFitTable(DataFile("bestfit932.txt"), read);
        return read;
    }();
    return tables;
}

std::string Bytes(unsigned code) {
    if (code < 0x100) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string Dump(std::u16string_view text) {
    std::ostringstream out;
    for (char16_t c : text) out << std::hex << " U+" << static_cast<unsigned>(c);
    return out.str();
}

std::string Dump(std::string_view bytes) {
    std::ostringstream out;
    for (char b : bytes)
        out << std::hex << " " << static_cast<unsigned>(static_cast<unsigned char>(b));
    return out.str();
}

// Lead bytes with no characters: the best-fit table gives each one line, 0x40 read as its
// default character U+30FB, which stands for "no character" and is read as unreadable bytes.
constexpr unsigned kDefaultCharacterPlaceholders[] = {0x8540, 0x8640, 0xEB40, 0xEC40, 0xEF40};

// Best-fit entries: characters the code page cannot hold, written by the table as the bytes
// of a look-alike. Writing them would change the text, so they become "?".
const std::u16string kBestFitOnly =
    u"¡¢£¥¦©ª«¬\u00AD®¯²³µ·¸¹º»¿"
    u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞß"
    u"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ"
    u"ゔ";

bool IsPlaceholder(unsigned code) {
    for (unsigned placeholder : kDefaultCharacterPlaceholders)
        if (code == placeholder) return true;
    return false;
}

TEST(Cp932Tables, EveryListedCodeReadsAsItsCharacter) {
    const CodePageTables& tables = Tables();
    ASSERT_FALSE(tables.reads.empty()) << DataFile("cp932.txt");
    std::string allBytes;
    std::u16string allText;
    for (const auto& [code, character] : tables.reads) {
        EXPECT_EQ(DecodeCp932(Bytes(code)), std::u16string(1, character)) << std::hex << code;
        allBytes += Bytes(code);
        allText += character;
    }
    for (const auto& [code, character] : tables.bestFitReads) {
        const char16_t expected = IsPlaceholder(code) ? u'\uFFFD' : character;
        EXPECT_EQ(DecodeCp932(Bytes(code)), std::u16string(1, expected)) << std::hex << code;
        if (auto plain = tables.reads.find(code); plain != tables.reads.end()) {
            EXPECT_EQ(plain->second, character) << "the two tables differ at " << std::hex << code;
        }
        if (!tables.reads.count(code) && !IsPlaceholder(code)) {
            allBytes += Bytes(code);
            allText += character;
        }
    }
    // All codes one after another, so that none swallows or splits its neighbour.
    EXPECT_EQ(DecodeCp932(allBytes), allText);
}

TEST(Cp932Tables, CodesNeitherTableListsAreUnreadable) {
    const CodePageTables& tables = Tables();
    ASSERT_FALSE(tables.bestFitReads.empty()) << DataFile("bestfit932.txt");
    auto listed = [&](unsigned code) {
        return tables.reads.count(code) || tables.bestFitReads.count(code);
    };
    for (unsigned code = 0; code < 0x100; ++code) {
        if (!listed(code)) {
            EXPECT_EQ(DecodeCp932(Bytes(code)), u"\uFFFD") << std::hex << code;
        }
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0) continue;
        for (unsigned trail = 0; trail < 0x100; ++trail) {
            const unsigned code = lead * 256 + trail;
            if (listed(code) && !IsPlaceholder(code)) continue;
            const std::u16string text = DecodeCp932(Bytes(code));
            EXPECT_EQ(text.substr(0, 1), u"\uFFFD")
                << std::hex << code << " reads as" << Dump(text);
        }
    }
}

TEST(Cp932Tables, EveryCharacterIsWrittenAsWindowsWritesIt) {
    const CodePageTables& tables = Tables();
    ASSERT_FALSE(tables.writes.empty()) << DataFile("bestfit932.txt");
    std::u16string bestFitOnly;
    for (const auto& [character, code] : tables.writes) {
        const auto read = tables.bestFitReads.find(code);
        const bool roundTrips = read != tables.bestFitReads.end() && read->second == character;
        if (!roundTrips) bestFitOnly += character;
        const std::string expected = roundTrips ? Bytes(code) : "?";
        const std::string bytes = EncodeCp932(std::u16string(1, character));
        EXPECT_EQ(bytes, expected)
            << "U+" << std::hex << unsigned(character) << " gives" << Dump(bytes);
    }
    EXPECT_EQ(Dump(bestFitOnly), Dump(kBestFitOnly));
    // Every character some code reads as has an entry, so it round-trips through the line above.
    for (const auto& [code, character] : tables.bestFitReads) {
        if (!IsPlaceholder(code)) {
            EXPECT_TRUE(tables.writes.count(character)) << std::hex << code;
        }
    }
}

TEST(Cp932Tables, CharactersTheTableDoesNotListBecomeQuestionMarks) {
    const CodePageTables& tables = Tables();
    ASSERT_FALSE(tables.writes.empty()) << DataFile("bestfit932.txt");
    for (char32_t c = 0; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c < 0xE000) || tables.writes.count(static_cast<char16_t>(c))) continue;
        const std::string bytes = EncodeCp932(std::u16string(1, static_cast<char16_t>(c)));
        EXPECT_EQ(bytes, "?") << "U+" << std::hex << unsigned(c) << " gives" << Dump(bytes);
    }
}

}  // namespace
}  // namespace kj
