#include "text/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace kj {
namespace {

// Two columns for a wide letter, one for the others.
TEST(TerminalColumns, CountsWideLettersTwice) {
    const struct {
        std::u16string text;
        int columns;
    } cases[] = {
        {u"abc", 3},        {u"あ漢", 4},       {u"ｶﾞ", 2}, {u"ＡＢ～", 6},
        {u"\U0001F600", 2}, {u"C:\\データ", 9}, {u"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalColumns(c.text), c.columns) << ToUtf8(c.text);
}

TEST(BreakBetweenWords, BreaksBetweenWordsOnly) {
    const struct {
        std::u16string text;
        int width;
        std::u16string lines;
    } cases[] = {
        // After a particle before kanji, never inside "見つかりません"; before
        // an opening bracket; a path whole on a line where it fits.
        {u"変換元フォルダ「C:\\データ\\現場」が見つかりません。", 36,
         u"変換元フォルダ「C:\\データ\\現場」が\n見つかりません。"},
        {u"変換元フォルダ「C:\\データ\\現場」が見つかりません。", 20,
         u"変換元フォルダ\n「C:\\データ\\現場」が\n見つかりません。"},
        // A path wider than a line breaks after its separators.
        {u"「C:\\調査データ\\現場\\ボーリング」が見つかりません。", 16,
         u"「C:\\調査データ\\\n現場\\\nボーリング」が\n見つかりません。"},
        // Okurigana inside a verb stay: "書き込めません", "書き出しました";
        // a number keeps its counter, a particle the word before it.
        {u"変換先ファイル「D:\\a.dat」に書き込めません（ディスクの空き領域が足りません）。", 40,
         u"変換先ファイル「D:\\a.dat」に\n書き込めません（ディスクの空き領域が\n足りません）。"},
        {u"X1.txt 73 件のうち先頭 50 件だけ書き出しました。", 30,
         u"X1.txt 73 件のうち先頭\n50 件だけ書き出しました。"},
        {u"X5.txt と X100.txt のレコード数の合計", 18, u"X5.txt と\nX100.txt の\nレコード数の合計"},
        // After a closing bracket but for a name that goes on after it.
        {u"「住所録（関係者）.txt」は液状化判定ﾌｧｲﾙです。", 20,
         u"「住所録\n（関係者）.txt」は\n液状化判定ﾌｧｲﾙです。"},
        // After a clause's end; kana before katakana.
        {u"予期しないエラーが起きたため、処理を中止しました。", 24,
         u"予期しないエラーが\n起きたため、処理を\n中止しました。"},
        // A line that fits, and line ends already there, stay as they are.
        {u"見つかりません。", 16, u"見つかりません。"},
        {u"一行目が長いです\n二行目", 10, u"一行目が\n長いです\n二行目"},
        // A word wider than a line is cut by its letters, a small kana or a
        // closing mark never first, a pair of surrogates one letter.
        {u"ファイルファイル。", 10, u"ファイル\nファイル。"},
        {u"abcdefghij", 4, u"abcd\nefgh\nij"},
        {u"\U0001F600\U0001F600\U0001F600", 4, u"\U0001F600\U0001F600\n\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(BreakBetweenWords(c.text, c.width, TerminalColumns), c.lines);
    }
}

// However narrow, every letter is kept and every line fits but a letter
// wider than the line.
TEST(BreakBetweenWords, KeepsEveryLetter) {
    const std::u16string text =
        u"「C:\\調査 データ\\ボーリング調査 No.1」は末尾がピリオドなので、使えません。";
    for (int width = 1; width <= 80; ++width) {
        SCOPED_TRACE(width);
        const std::u16string lines = BreakBetweenWords(text, width, TerminalColumns);
        std::u16string letters;
        for (const char16_t letter : lines) {
            if (letter != u'\n' && letter != u' ') letters += letter;
        }
        std::u16string expected;
        for (const char16_t letter : text) {
            if (letter != u' ') expected += letter;
        }
        EXPECT_EQ(letters, expected);
        std::size_t start = 0;
        for (std::size_t end; (end = lines.find(u'\n', start)) != std::u16string::npos;
             start = end + 1) {
            const std::u16string_view line = std::u16string_view(lines).substr(start, end - start);
            EXPECT_TRUE(TerminalColumns(line) <= width || line.size() == 1)
                << ToUtf8(std::u16string(line));
        }
    }
}

}  // namespace
}  // namespace kj
