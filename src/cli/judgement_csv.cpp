#include "cli/judgement_csv.h"

#include <initializer_list>
#include <string_view>

#include "platform/utf8.h"

namespace kj::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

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

std::string Field(const std::u16string& text) {
    const std::string utf8 = ToUtf8(text);
    if (IsFixedPoint(utf8)) return WithoutFillingZeros(utf8);
    return Quoted(utf8);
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
    AppendRow(csv, {"TITLE", Quoted(ToUtf8(contents.title))});
    csv += kLineEnd;

    AppendRow(csv, {"LAYER", ToUtf8(u"深度")});
    for (std::size_t k = 0; k < contents.layer_depths.size(); ++k) {
        AppendRow(csv, {std::to_string(k + 1), Field(contents.layer_depths[k])});
    }
    csv += kLineEnd;

    AppendRow(csv, {"POINT", ToUtf8(u"深度"), "X5(3)", "X100(15)", "X100(18)", "X100(19)",
                    "X100(22)", "X100(35)"});
    for (std::size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        std::string line = std::to_string(k + 1) + ',' + Field(row.depth);
        for (const std::u16string& value : row.values) line += ',' + Field(value);
        csv += line;
        csv += kLineEnd;
    }
    return csv;
}

}  // namespace kj::cli
