/*
 * Runs the depth check over the two depth tables of a judgement file that has been read back. Each
 * section goes through CheckSection with its own DepthCheck, so the first POINT depth is not
 * compared with the last LAYER depth. FieldNumber turns each field into a reading first.
 */
#include "checks/judgement_depths.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "checks/depth_check.h"
#include "platform/cp932.h"

namespace kj {
namespace {

// Unsigned digits with at most one point, read as a number.
std::optional<NumberReading> Unsigned(std::u16string_view digits) {
    // The caller has taken off the one sign allowed, so a second one, as in "--1.50", makes the
    // field no number.
    if (digits.empty() || digits.front() == u'-' || digits.front() == u'+') return std::nullopt;
    return ReadPlainDecimal(digits);
}

NumberReading FieldNumber(std::u16string_view field) {
    const bool minus = !field.empty() && field.front() == u'-';
    if (const std::optional<NumberReading> plain = Unsigned(field.substr(minus ? 1 : 0))) {
        return {minus ? -plain->value : plain->value, false, true};
    }
    // For "00000-1.50" the first character other than 0 is the minus at index 5, and "1.50" after
    // it gives -1.50. A field of zeros alone finds none and was read above.
    const std::size_t sign = field.find_first_not_of(u'0');
    if (sign != 0 && sign != std::u16string_view::npos && field[sign] == u'-') {
        if (const std::optional<NumberReading> plain = Unsigned(field.substr(sign + 1))) {
            return {-plain->value, false, true};
        }
    }
    return {};
}

template <class Depths>
void CheckSection(const char* section, std::size_t rows, Depths depth_of, DepthWarnings& warnings) {
    DepthCheck check(section, 0, std::numeric_limits<std::size_t>::max());
    // Two in turn: the check keeps a view of the depth before.
    std::array<std::string, 2> bytes;
    for (std::size_t k = 0; k < rows; ++k) {
        const std::u16string& field = depth_of(k);
        // The number fields hold single-byte characters alone.
        bytes[k % 2] = EncodeCp932(field);
        check.Check(static_cast<int>(k + 1), {bytes[k % 2], 0, FieldNumber(field), field.empty()});
    }
    warnings.Append(std::move(check).Finish(static_cast<int>(rows)));
}

}  // namespace

DepthWarnings CheckJudgementDepths(const JudgementFileContents& contents) {
    DepthWarnings warnings;
    CheckSection(
        kLayerSection, contents.layer_depths.size(),
        [&](std::size_t k) -> const std::u16string& { return contents.layer_depths[k]; }, warnings);
    CheckSection(
        kPointSection, contents.points.size(),
        [&](std::size_t k) -> const std::u16string& { return contents.points[k].depth; }, warnings);
    return warnings;
}

}  // namespace kj
