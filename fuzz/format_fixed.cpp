// FormatFixed over any text: the field is empty exactly for a blank text, fails
// exactly when the number lies beyond a double, and otherwise has exactly
// i + 1 + f ASCII characters with the point in place. A non-negative value
// that fits the integer places is written as itself with its fraction cut.

#include "output/format_fixed.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "text/number_reading.h"
#include "text/trim.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void CheckField(std::u16string_view text, int int_places, int frac_places) {
    const kj::Result<std::string> result = kj::FormatFixed(text, int_places, frac_places);
    const kj::NumberReading number = kj::ReadNumber(text);

    if (kj::Trim(text).empty()) {
        FUZZ_CHECK(result.ok() && result.value().empty());
        return;
    }
    if (number.overflow) {
        FUZZ_CHECK(!result.ok());
        FUZZ_CHECK(result.failure().kind == kj::FailureKind::NumberOutOfRange);
        return;
    }
    FUZZ_CHECK(result.ok());
    const std::string& field = result.value();
    FUZZ_CHECK(field.size() == static_cast<std::size_t>(int_places + 1 + frac_places));
    FUZZ_CHECK(field[static_cast<std::size_t>(int_places)] == '.');
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i == static_cast<std::size_t>(int_places)) continue;
        const bool sign_place = i == 0 && number.value < 0;
        FUZZ_CHECK(IsDigit(field[i]) || (sign_place && field[i] == '-'));
    }

    // A value that fits is the field's own value, cut (never rounded up) to
    // the fraction places; 15 significant digits leave a little slack.
    const double value = number.value;
    const double limit = std::pow(10.0, int_places);
    if (value >= 0 && value < limit * (1 - 1e-13)) {
        const double written = kj::ReadNumber(kj::fuzz::Widen(field)).value;
        const double slack = 1e-13 * value + 1e-300;
        FUZZ_CHECK(written <= value + slack);
        FUZZ_CHECK(value - written < std::pow(10.0, -frac_places) * (1 + 1e-9) + slack);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = kj::fuzz::Widen(kj::fuzz::AsBytes(data, size));
    CheckField(text, 7, 2);
    CheckField(text, 6, 3);
    // The field widths the writers use, and a few others, picked by the input.
    if (size > 0) CheckField(text, data[0] % 9, data[size - 1] % 7);
    return 0;
}
