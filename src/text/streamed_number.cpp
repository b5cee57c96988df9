#include "text/streamed_number.h"

#include <string>

namespace kj {
namespace {

// A double's correct rounding depends on at most 768 significant digits of a
// decimal; beyond them only whether one is not 0 matters.
constexpr std::size_t kKeptDigits = 800;

}  // namespace

void StreamedNumber::Feed(std::string_view bytes) {
    if (blank_) blank_ = bytes.find_first_not_of(' ') == std::string_view::npos;
    while (!bytes.empty() && stage_ != Stage::Done) {
        const std::string_view block = bytes.substr(0, 256);
        bytes.remove_prefix(block.size());
        // Beyond the digits kept, a block of digits only counts; looked at in
        // a loop the compiler does many bytes at once.
        if (stage_ == Stage::Mantissa && significant_.size() == kKeptDigits) {
            unsigned char no_digit = 0;
            unsigned char nonzero = 0;
            for (const char c : block) {
                no_digit |= static_cast<unsigned char>(c - '0') > 9;
                nonzero |= c ^ '0';
            }
            if (no_digit == 0) {
                dropped_nonzero_ |= nonzero != 0;
                if (!point_) integer_digits_ += static_cast<std::int64_t>(block.size());
                continue;
            }
        }
        for (const char c : block) FeedByte(c);
    }
}

// The grammar of ReadNumber, a byte at a time: an optional sign, digits with
// at most one point, then an optional exponent marker, sign and digits.
void StreamedNumber::FeedByte(char c) {
    if (c == ' ' || c == '\t' || c == '\n') return;
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    switch (stage_) {
        case Stage::Sign:
            stage_ = Stage::Mantissa;
            if (sign) {
                negative_ = c == '-';
                return;
            }
            [[fallthrough]];
        case Stage::Mantissa:
            if (digit) {
                Digit(c);
            } else if (c == '.' && !point_) {
                point_ = true;
            } else {
                const bool marker = c == 'E' || c == 'e' || c == 'D' || c == 'd';
                stage_ = has_digit_ && marker ? Stage::Marker : Stage::Done;
            }
            return;
        case Stage::Marker:
            if (sign) {
                exponent_negative_ = c == '-';
                stage_ = Stage::ExponentSign;
                return;
            }
            [[fallthrough]];
        case Stage::ExponentSign:
        case Stage::Exponent:
            stage_ = digit ? Stage::Exponent : Stage::Done;
            if (digit && exponent_ < 1'000'000'000) exponent_ = exponent_ * 10 + (c - '0');
            return;
        case Stage::Done:
            return;
    }
}

void StreamedNumber::Digit(char c) {
    has_digit_ = true;
    if (significant_.empty() && c == '0') {
        if (point_) ++leading_fraction_zeros_;
        return;
    }
    if (!point_) ++integer_digits_;
    if (significant_.size() < kKeptDigits) {
        significant_ += c;
    } else if (c != '0') {
        dropped_nonzero_ = true;
    }
}

// The same value written short: "0." and the significant digits, a 1 in
// place of the dropped ones that were not all 0, and the exponent that puts
// the point where it stood. ReadNumber reads that as it reads the whole.
NumberReading StreamedNumber::Reading() const {
    if (!has_digit_) return {};
    std::string text = negative_ ? "-" : "";
    if (significant_.empty()) {
        text += '0';
    } else {
        const std::int64_t magnitude =
            integer_digits_ > 0 ? integer_digits_ : -leading_fraction_zeros_;
        const std::int64_t written = exponent_negative_ ? -exponent_ : exponent_;
        text += "0." + significant_ + (dropped_nonzero_ ? "1" : "") + "e" +
                std::to_string(magnitude + written);
    }
    return ReadNumber(std::u16string(text.begin(), text.end()));
}

}  // namespace kj
