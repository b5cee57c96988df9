/*
 * Turns one reader error into one Japanese sentence: the switch picks the wording by problem,
 * fills in the numbers the error carries, and Where adds the record and offset. The meaning of
 * found depends on the problem: a length in bytes, a number of records, or the value of the byte
 * at fault. Columns are not carried; they are worked out from the offset.
 */
#include "wording/judgement_file_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "output/judgement_layout.h"
#include "wording/message_format.h"

namespace kj {
namespace {

constexpr std::int64_t kRecord = kRecordBytes;

// Widens byte by byte, which is right for ASCII alone, such as the section tags.
std::u16string Ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// Shows the low eight bits as two digits: 61 gives 0x3D.
std::u16string Hex(std::int64_t byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    return {u'0', u'x', static_cast<char16_t>(kDigits[(byte >> 4) & 0xF]),
            static_cast<char16_t>(kDigits[byte & 0xF])};
}

// "（3 番目のレコード、オフセット 160）"
std::u16string Where(const JudgementFileError& error) {
    return u"（" + Number(error.record) + u" 番目のレコード、オフセット " + Number(error.offset) +
           u"）";
}

}  // namespace

std::u16string DescribeJudgementFileError(const JudgementFileError& error) {
    const std::u16string tag = Ascii(error.tag);
    switch (error.problem) {
        case JudgementFileProblem::LongerThanAny:
            return u"判定ファイルは最大 " +
                   Number(static_cast<std::int64_t>(kLongestJudgementFile)) +
                   u" バイトですが、このファイルはそれより長いため読み込みません" + Where(error) +
                   u"。";
        case JudgementFileProblem::LengthNotWholeRecords:
            return u"ファイルの長さ " + Number(error.found) +
                   u" バイトが 80 "
                   u"バイトの倍数ではありません。最後のレコードが途中で終わっています" +
                   Where(error) + u"。";
        case JudgementFileProblem::TooFewRecords:
            return u"レコードが " + Number(error.found) +
                   u" 件しかありません。TITLE、LAYER、POINT の 3 レコードが必要です" +
                   Where(error) + u"。";
        case JudgementFileProblem::MissingTag:
            return u"\"" + tag + u"\" で始まるレコードがあるべき位置にありません" + Where(error) +
                   u"。";
        // The count that is too high travels in expected here, not in found.
        case JudgementFileProblem::CountAboveLimit:
            return tag + u" セクションのレコード数 " + Number(error.expected) + u" が上限の " +
                   Number(kMaxSectionRecords) + u" を超えています" + Where(error) + u"。";
        case JudgementFileProblem::CountMismatch:
            return tag + u" セクションのレコード数は " + Number(error.expected) +
                   u" ですが、続くレコードは " + Number(error.found) + u" 件です" + Where(error) +
                   u"。";
        case JudgementFileProblem::TrailingRecords:
            return u"POINT セクションの後に余分なレコードが " + Number(error.found) +
                   u" 件あります" + Where(error) + u"。";
        // Offsets count from 0 and columns from 1: offset 170 is 170 % 80 + 1 = column 11.
        case JudgementFileProblem::NonBlankColumn:
            return u"空白であるべき " + Number(error.offset % kRecord + 1) + u" 桁目に " +
                   Hex(error.found) + u" があります" + Where(error) + u"。";
        case JudgementFileProblem::NotANumber: {
            // Number fields are 10 columns wide and start at columns 11, 21, ... 71.
            const std::int64_t column = error.offset % kRecord + 1;
            // Integer division drops to the field's start: columns 11 and 20 both give 11, column
            // 21 gives 21.
            const std::int64_t first = (column - 1) / 10 * 10 + 1;
            return Number(first) + u"〜" + Number(first + 9) + u" 桁目の数値の欄の " +
                   Number(column) + u" 桁目に、数値には使われない " + Hex(error.found) +
                   u" があります" + Where(error) + u"。";
        }
    }
    // Reached by a value no case names; without a default label, compilers can warn of an
    // unhandled one.
    return u"判定ファイルの形式が正しくありません" + Where(error) + u"。";
}

}  // namespace kj
