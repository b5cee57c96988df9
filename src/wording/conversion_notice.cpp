#include "wording/conversion_notice.h"

namespace kj {

std::vector<std::u16string> NoticeLines(const ConversionSummary&, const std::u16string&) {
    return {};
}

std::u16string WindowNotice(const ConversionSummary&, const std::u16string&) {
    return {};
}

}  // namespace kj
