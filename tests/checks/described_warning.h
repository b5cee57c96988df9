#pragma once

// A depth warning written out in one line, so that a test compares all of it
// at once.

#include <string>

#include "checks/depth_warnings.h"
#include "platform/utf8.h"

namespace kj::test {

inline const char* KindName(DepthWarningKind kind) {
    switch (kind) {
        case DepthWarningKind::Shallower:
            return "shallower";
        case DepthWarningKind::Blank:
            return "blank";
        case DepthWarningKind::NotANumber:
            return "no number";
        case DepthWarningKind::Negative:
            return "negative";
        case DepthWarningKind::Equal:
            return "equal";
    }
    return "?";
}

// "shallower X5.txt 3.2 「1.5」 after 2 「2.0」": the kind, the place (record
// and item), the depth as written and the one it was compared with.
inline std::string Described(const DepthWarning& warning) {
    std::string text = std::string(KindName(warning.kind)) + " " + warning.place.file + " " +
                       std::to_string(warning.place.record) + "." +
                       std::to_string(warning.place.item) + " 「" + ToUtf8(warning.depth.text) +
                       "」";
    if (warning.depth.length != 0) text += " of " + std::to_string(warning.depth.length);
    if (warning.previous_record != 0) {
        text += " after " + std::to_string(warning.previous_record) + " 「" +
                ToUtf8(warning.previous.text) + "」";
    }
    return text;
}

}  // namespace kj::test
