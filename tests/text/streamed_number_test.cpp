#include "text/streamed_number.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace kj {
namespace {

std::u16string Widened(const std::string& bytes) {
    std::u16string text;
    for (const char byte : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(byte));
    return text;
}

// Fed in pieces of `piece` bytes.
StreamedNumber Streamed(const std::string& bytes, std::size_t piece) {
    StreamedNumber number;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        number.Feed(std::string_view(bytes).substr(at, piece));
    }
    return number;
}

void ExpectSameReading(const std::string& bytes, std::size_t piece) {
    const NumberReading whole = ReadNumber(Widened(bytes));
    const NumberReading streamed = Streamed(bytes, piece).Reading();
    EXPECT_EQ(streamed.overflow, whole.overflow) << bytes.substr(0, 80);
    EXPECT_EQ(streamed.has_number, whole.has_number) << bytes.substr(0, 80);
    // Bit for bit: the sign of a zero included.
    EXPECT_EQ(std::memcmp(&streamed.value, &whole.value, sizeof whole.value), 0)
        << bytes.substr(0, 80) << " gives " << streamed.value << ", not " << whole.value;
}

// Numbers far longer than the digits kept: what is dropped may only decide
// the rounding, the magnitude, or nothing.
TEST(StreamedNumber, ReadsLongTextsAsTheWholeTextReads) {
    const std::string many(5000, '0');
    const std::string nines(5000, '9');
    const std::string cases[] = {
        nines,                                             // beyond a double
        "1" + many + "e-5000",                             // exactly 1
        "0." + many + "1",                                 // below a double: 0
        "-0." + many,                                      // a negative zero
        many + "12.5",                                     // leading zeros
        "1." + nines,                                      // rounds up to 2
        "9007199254740993" + many + "e-5000",              // halfway, decided by nothing
        "9007199254740993" + many + "1e-5001",             // halfway, decided by the last digit
        "1" + std::string(400, '2') + " 3 4\t5\n6e-401x",  // blanks inside
        "1e" + nines,                                      // exponent beyond any
        "1" + many + "e",                                  // a marker without digits
        "1" + many + "E+",                                 // and a sign without
        "1" + many + ".5.5",                               // a second point
        "+." + many,                                       // no digit: 0
        std::string(3000, ' ') + "-" + nines + "e-5100",   // blanks first
        "12\x82\x4F" + many,                               // a double-byte character stops it
        "1.5" + std::string(3000, 'a'),                    // letters after
        std::string(900, '7') + "1 2 3\t4\n5" + many + ".25e-5900",   // blanks among many
        "0." + nines + "/5",                                          // just below "0"
        "0." + nines + ":5",                                          // just above "9"
        "0." + nines + "\xB9" + "5",                                  // a high byte among digits
        "1" + std::string(1000, '0') + "00000001" + many + "e-6000",  // one late digit
    };
    for (const std::string& text : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
            ExpectSameReading(text, piece);
        }
    }
}

// Random texts of number characters, long and short.
TEST(StreamedNumber, ReadsRandomTextsAsTheWholeTextReads) {
    const std::string alphabet = "0000000123456789..eEdD+-  \t\nx";
    std::mt19937 random(23);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 2 == 0 ? random() % 30 : random() % 2000, '\0');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ExpectSameReading(text, 1 + random() % 64);
    }
}

TEST(StreamedNumber, BlankOnlyWhenEveryByteIsASpace) {
    EXPECT_TRUE(Streamed(std::string(5000, ' '), 100).blank());
    EXPECT_FALSE(Streamed(std::string(4999, ' ') + "\t", 100).blank());
    EXPECT_FALSE(Streamed("a" + std::string(4999, ' '), 100).blank());
}

}  // namespace
}  // namespace kj
