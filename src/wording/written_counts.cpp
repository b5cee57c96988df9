#include "wording/written_counts.h"

#include "wording/message_format.h"

namespace kj {
namespace {

// "50 件（X1.txt の 73 件のうち先頭 50 件）", or "12 件" when nothing was cut;
// `whole` names where the counted records came from.
std::u16string Section(int written, int read, std::u16string_view whole) {
    std::u16string text = Number(written) + u" 件";
    if (read > written) {
        text += u"（";
        text += whole;
        text += Number(read) + u" 件のうち先頭 " + Number(written) + u" 件）";
    }
    return text;
}

}  // namespace

std::u16string DescribeWrittenCounts(const ConversionSummary& summary) {
    return u"LAYER " + Section(summary.layer_records, summary.layers_read, u"X1.txt の ") +
           u"、POINT " +
           Section(summary.point_records, summary.points_merged, u"X5 と X100 を合わせた ") +
           u"を書き出しました。";
}

std::u16string DescribeWrittenTotals(const ConversionSummary& summary) {
    return u"LAYER " + Number(summary.layer_records) + u" 件、POINT " +
           Number(summary.point_records) + u" 件を書き出しました。";
}

std::u16string ForceHint() {
    return u"それでも上書きするときは --force を付けて実行します。";
}

}  // namespace kj
