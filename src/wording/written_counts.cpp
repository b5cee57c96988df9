/*
 * Words a conversion's record counts and the --force hint as full sentences without a line break
 * at the end.
 */
#include "wording/written_counts.h"

#include "wording/message_format.h"

namespace kj {

std::u16string DescribeWrittenTotals(const ConversionSummary& summary) {
    return u"LAYER " + Number(summary.layer_records) + u" 件、POINT " +
           Number(summary.point_records) + u" 件を書き出しました。";
}

std::u16string ForceHint() {
    return u"それでも上書きするときは --force を付けて実行します。";
}

}  // namespace kj
