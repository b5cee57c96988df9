#include "cli/judgement_csv.h"

#include <initializer_list>
#include <string_view>

#include "platform/utf8.h"
#include "text/visible_text.h"
#include "wording/judgement_captions.h"

namespace kj::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTitleCell = "TITLE";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-?digits[.digits]": the form of every field the writer makes.
bool IsFixedPoint(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto all_digits = [](std::string_view part) {
        for (const char c : part) {
            if (!IsDigit(c)) return false;
        }
        return true;
    };
    return !whole.empty() && all_digits(whole) && all_digits(fraction);
}

// "0000001.50" as "1.50", "-00001.50" as "-1.50", "000000.893" as "0.893".
// The digits after the point are kept: they say how precise the value is,
// and a spreadsheet reads the number the same either way.
std::string WithoutFillingZeros(std::string_view text) {
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    while (text.size() > 1 && text.front() == '0' && IsDigit(text[1])) text.remove_prefix(1);
    return sign + std::string(text);
}

// RFC 4180: a field holding a separator, a quote or a line end is quoted, its
// quotes doubled.
std::string Quoted(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A spreadsheet runs a cell that begins with one of these as a formula
// ("=cmd|' /C calc'!A0"), the full-width forms included, which a Japanese
// spreadsheet reads as their ASCII ones.
bool OpensAFormula(std::u16string_view text) {
    constexpr std::u16string_view kFormulaStarts = u"=+-@\t\r＝＋－＠";
    return !text.empty() && kFormulaStarts.find(text.front()) != std::u16string_view::npos;
}

// A text cell as a spreadsheet shows it, never runs it: one that would open
// a formula starts with an apostrophe, the common guard, which shows in the
// cell. TAB, CR and LF stay, quoted, as parts of the text; other control
// characters mean nothing to a spreadsheet and are shown as the terminal
// shows them.
std::string TextCell(std::u16string_view text) {
    std::u16string cell = VisibleText(text, LineBreaks::Kept);
    if (OpensAFormula(cell)) cell.insert(0, 1, u'\'');
    return Quoted(ToUtf8(cell));
}

// Number fields that are plain fixed-point numbers stay numbers; others (an
// exponent form, a sign among the filling zeros) are text.
std::string Field(const std::u16string& text) {
    const std::string utf8 = ToUtf8(text);
    if (IsFixedPoint(utf8)) return WithoutFillingZeros(utf8);
    return TextCell(text);
}

void AppendRow(std::string& csv, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) csv += ',';
        csv += field;
        first = false;
    }
    csv += kLineEnd;
}

}  // namespace

std::string JudgementCsv(const JudgementFileContents& contents) {
    std::string csv(kByteOrderMark);
    AppendRow(csv, {kTitleCell, TextCell(contents.title)});
    csv += kLineEnd;

    AppendRow(csv, {"LAYER", ToUtf8(kDepthCaption)});
    for (std::size_t k = 0; k < contents.layer_depths.size(); ++k) {
        AppendRow(csv, {std::to_string(k + 1), Field(contents.layer_depths[k])});
    }
    csv += kLineEnd;

    std::string heading = "POINT," + ToUtf8(kDepthCaption);
    for (const std::u16string_view caption : kValueColumnCaptions) heading += ',' + ToUtf8(caption);
    csv += heading;
    csv += kLineEnd;
    for (std::size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        std::string line = std::to_string(k + 1) + ',' + Field(row.depth);
        for (const std::u16string& value : row.values) line += ',' + Field(value);
        csv += line;
        csv += kLineEnd;
    }
    return csv;
}

bool IsJudgementCsv(std::string_view start) {
    if (!start.starts_with(kByteOrderMark)) return false;
    start.remove_prefix(kByteOrderMark.size());
    return start.starts_with(kTitleCell) && start.substr(kTitleCell.size()).starts_with(',');
}

}  // namespace kj::cli
