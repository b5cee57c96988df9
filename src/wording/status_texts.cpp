/*
 * Puts the success text on one line and the written file with its counts on the next, shortening
 * only the path.
 */
#include "wording/status_texts.h"

#include "wording/message_format.h"

namespace kj {

std::u16string DoneStatusText(std::u16string_view written_file, const ConversionSummary& summary,
                              const FitsLine& fits) {
    const std::u16string counts = u"（LAYER " + Number(summary.layer_records) + u" 件、POINT " +
                                  Number(summary.point_records) + u" 件）";
    // Measures each candidate path with the counts attached, so the cut leaves room for them.
    const FitsLine line_fits = [&](std::u16string_view path) {
        return fits(std::u16string(path) + counts);
    };
    const std::u16string path = CutInMiddle(written_file, written_file.rfind(u'\\'), line_fits);
    return kStatusDone + (u"\n" + path + counts);
}

}  // namespace kj
