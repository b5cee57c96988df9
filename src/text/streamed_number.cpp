#include "text/streamed_number.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kj {
namespace {

// A double's correct rounding depends on at most 768 significant digits of a
// decimal; beyond them only whether one is not 0 matters.
constexpr std::size_t kKeptDigits = 800;

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// The high bit of each of the eight bytes that is not a digit: below "0" or
// above "9".
std::uint64_t NotDigits(std::uint64_t bytes) {
    const std::uint64_t below = (bytes - kEachByte * '0') & ~bytes & kHighBits;
    const std::uint64_t above = ((bytes + kEachByte * (127 - '9')) | bytes) & kHighBits;
    return below | above;
}

constexpr std::size_t kBlockBytes = 32;

// Whether the 32 bytes at `at` are all digits; if so, `nonzero` tells
// whether one of them is not "0".
bool AllDigits(const char* at, bool& nonzero) {
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    // A byte less "0" is 0 to 9, unsigned, only for a digit.
    const __m128i first = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), zero);
    const __m128i second =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16)), zero);
    const __m128i highest = _mm_max_epu8(_mm_max_epu8(first, second), nine);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(highest, nine)) != 0xFFFF) return false;
    const __m128i digits = _mm_or_si128(first, second);
    nonzero = _mm_movemask_epi8(_mm_cmpeq_epi8(digits, _mm_setzero_si128())) != 0xFFFF;
    return true;
#else
    std::uint64_t words[4];
    std::memcpy(words, at, sizeof words);
    if ((NotDigits(words[0]) | NotDigits(words[1]) | NotDigits(words[2]) | NotDigits(words[3])) !=
        0) {
        return false;
    }
    const std::uint64_t zeros = kEachByte * '0';
    nonzero =
        ((words[0] ^ zeros) | (words[1] ^ zeros) | (words[2] ^ zeros) | (words[3] ^ zeros)) != 0;
    return true;
#endif
}

}  // namespace

void StreamedNumber::Feed(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (blank_) {
        while (at != end && *at == ' ') ++at;
        if (at != end) blank_ = false;
        at = bytes.data();
    }
    if (stage_ == Stage::Done) return;
    // A long run of digits is the common long number: taken without the
    // state machine once past the digits that are kept.
    for (; at != end && stage_ != Stage::Done; ++at) {
        if (stage_ == Stage::Mantissa && significant_.size() >= kKeptDigits) {
            at = PassDigits(at, end);
            if (at == end) break;
        }
        FeedByte(*at);
    }
}

// Beyond the digits kept, a run of digits (and blanks) only counts: 32 and
// then eight bytes at a time while they are all digits.
const char* StreamedNumber::PassDigits(const char* at, const char* end) {
    while (at != end) {
        for (bool nonzero = false; end - at >= static_cast<std::ptrdiff_t>(kBlockBytes);
             at += kBlockBytes) {
            if (!AllDigits(at, nonzero)) break;
            if (nonzero) dropped_nonzero_ = true;
            if (!point_) integer_digits_ += kBlockBytes;
        }
        for (std::uint64_t eight; end - at >= 8; at += 8) {
            std::memcpy(&eight, at, sizeof eight);
            if (NotDigits(eight) != 0) break;
            if (eight != kEachByte * '0') dropped_nonzero_ = true;
            if (!point_) integer_digits_ += 8;
        }
        if (at == end) break;
        if (IsDigit(*at)) {
            if (*at != '0') dropped_nonzero_ = true;
            if (!point_) ++integer_digits_;
        } else if (!IsSkipped(*at)) {
            break;
        }
        ++at;
    }
    return at;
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

void StreamedNumber::FeedByte(char c) {
    if (IsSkipped(c)) return;
    switch (stage_) {
        case Stage::Sign:
            stage_ = Stage::Mantissa;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                return;
            }
            break;
        case Stage::Mantissa:
            break;
        case Stage::Marker:
            if (c == '+' || c == '-') {
                exponent_negative_ = c == '-';
                stage_ = Stage::ExponentSign;
                return;
            }
            stage_ = IsDigit(c) ? Stage::Exponent : Stage::Done;
            break;
        case Stage::ExponentSign:
            stage_ = IsDigit(c) ? Stage::Exponent : Stage::Done;
            break;
        case Stage::Exponent:
            if (!IsDigit(c)) stage_ = Stage::Done;
            break;
        case Stage::Done:
            return;
    }
    if (stage_ == Stage::Mantissa) {
        if (IsDigit(c)) {
            Digit(c);
        } else if (c == '.' && !point_) {
            point_ = true;
        } else if (has_digit_ && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
            stage_ = Stage::Marker;
        } else {
            stage_ = Stage::Done;
        }
    } else if (stage_ == Stage::Exponent) {
        exponent_has_digit_ = true;
        if (exponent_ < 1'000'000'000) exponent_ = exponent_ * 10 + (c - '0');
    }
}

// The same value written short: "0." and the significant digits, a 1 in
// place of the dropped ones that were not all 0, and the exponent that puts
// the point where it stood. ReadNumber reads that as it reads the whole.
NumberReading StreamedNumber::Reading() const {
    if (!has_digit_) return {};
    std::u16string text;
    if (negative_) text += u'-';
    if (significant_.empty()) {
        text += u'0';
        return ReadNumber(text);
    }
    const std::int64_t magnitude = integer_digits_ > 0 ? integer_digits_ : -leading_fraction_zeros_;
    const std::int64_t written =
        exponent_has_digit_ ? exponent_negative_ ? -exponent_ : exponent_ : 0;
    text += u"0.";
    for (const char digit : significant_) text += static_cast<char16_t>(digit);
    if (dropped_nonzero_) text += u'1';
    char exponent[24];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, magnitude + written).ptr;
    text += u'e';
    for (const char* at = exponent; at != end; ++at) text += static_cast<char16_t>(*at);
    return ReadNumber(text);
}

}  // namespace kj
