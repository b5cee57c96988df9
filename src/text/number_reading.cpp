#include "text/number_reading.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>

namespace kj {
namespace {

bool IsSkipped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

class Scanner {
  public:
    explicit Scanner(std::u16string_view text) : text_(text) {}

    // The next character that is not skipped, or 0 at the end.
    char16_t Peek() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : u'\0';
    }
    void Take() { ++pos_; }
    size_t position() const { return pos_; }
    void Rewind(size_t pos) { pos_ = pos; }

  private:
    std::u16string_view text_;
    size_t pos_ = 0;
};

// The gathered number in the plain form std::from_chars reads. Each character
// read gives at most one character of it, and the exponent a few more, so the
// text of a number of ordinary length fits a buffer on the stack.
class NumberText {
  public:
    explicit NumberText(std::size_t read_size) {
        if (read_size + kExponentRoom > sizeof inline_) {
            heap_ = std::make_unique<char[]>(read_size + kExponentRoom);
            data_ = heap_.get();
        }
    }
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;

    void Append(char c) { data_[size_++] = c; }
    void AppendExponent(std::int64_t exponent) {
        Append('e');
        size_ = static_cast<std::size_t>(
            std::to_chars(data_ + size_, data_ + size_ + kExponentRoom - 1, exponent).ptr - data_);
    }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }

  private:
    static constexpr std::size_t kExponentRoom = 24;  // "e" and a sign and 19 digits, with room
    char inline_[64];
    std::unique_ptr<char[]> heap_;
    char* data_ = inline_;
    std::size_t size_ = 0;
};

// 2^53: every whole number up to it is a double exactly.
constexpr std::uint64_t kExactWholeNumbers = std::uint64_t{1} << 53;
// The powers of ten that are doubles exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct Gathered {
    explicit Gathered(std::size_t read_size) : text(read_size) {}
    NumberText text;
    bool negative = false;
    bool has_digit = false;
    std::uint64_t digits = 0;  // the mantissa's digits as a whole number, while exact
    bool digits_exact = true;
    std::int64_t fraction_digits = 0;
    std::int64_t exponent = 0;   // the written exponent, saturated
    std::int64_t magnitude = 0;  // decimal exponent of the leading mantissa digit, + 1
    bool mantissa_is_zero = true;
};

void GatherMantissa(Scanner& in, Gathered& out) {
    bool point = false;
    bool before_point = true;
    std::int64_t leading_fraction_zeros = 0;
    std::int64_t integer_digits = 0;
    for (char16_t c = in.Peek();; c = in.Peek()) {
        if (IsDigit(c)) {
            out.text.Append(static_cast<char>(c));
            out.has_digit = true;
            const unsigned digit = static_cast<unsigned>(c - u'0');
            if (out.digits > (kExactWholeNumbers - digit) / 10) out.digits_exact = false;
            if (out.digits_exact) out.digits = out.digits * 10 + digit;
            if (!before_point) ++out.fraction_digits;
            if (c != u'0') out.mantissa_is_zero = false;
            if (before_point && !out.mantissa_is_zero) ++integer_digits;
            if (!before_point && out.mantissa_is_zero) ++leading_fraction_zeros;
        } else if (c == u'.' && !point) {
            out.text.Append('.');
            point = true;
            before_point = false;
        } else {
            break;
        }
        in.Take();
    }
    out.magnitude = integer_digits > 0 ? integer_digits : -leading_fraction_zeros;
}

void GatherExponent(Scanner& in, Gathered& out) {
    const char16_t marker = in.Peek();
    if (marker != u'E' && marker != u'e' && marker != u'D' && marker != u'd') return;
    const size_t start = in.position();
    in.Take();
    bool negative = false;
    if (char16_t sign = in.Peek(); sign == u'+' || sign == u'-') {
        negative = sign == u'-';
        in.Take();
    }
    if (!IsDigit(in.Peek())) {
        in.Rewind(start);  // "1E" or "1E+" ends before the exponent
        return;
    }
    std::int64_t exponent = 0;
    for (char16_t c = in.Peek(); IsDigit(c); c = in.Peek()) {
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (c - u'0');
        in.Take();
    }
    out.exponent = negative ? -exponent : exponent;
    out.text.AppendExponent(out.exponent);
}

template <class Char>
std::optional<NumberReading> ReadPlainDecimalOf(std::basic_string_view<Char> text) {
    constexpr int kMostDigits = 15;  // below 2^53, so the whole number is exact
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
    std::uint64_t digits = 0;
    int digit_count = 0;
    int fraction_digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const Char c = text[at];
        if (c >= '0' && c <= '9') {
            if (++digit_count > kMostDigits) return std::nullopt;
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            if (point) ++fraction_digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digit_count == 0) return std::nullopt;
    const double value = static_cast<double>(digits) / kExactPowersOfTen[fraction_digits];
    return NumberReading{negative ? -value : value, false, true};
}

}  // namespace

std::optional<NumberReading> ReadPlainDecimal(std::u16string_view text) {
    return ReadPlainDecimalOf(text);
}

std::optional<NumberReading> ReadPlainDecimal(std::string_view ascii) {
    return ReadPlainDecimalOf(ascii);
}

NumberReading ReadNumber(std::u16string_view text) {
    if (const std::optional<NumberReading> plain = ReadPlainDecimal(text)) return *plain;
    Scanner in(text);
    Gathered number(text.size());
    if (char16_t sign = in.Peek(); sign == u'+' || sign == u'-') {
        number.negative = sign == u'-';
        if (number.negative) number.text.Append('-');
        in.Take();
    }
    GatherMantissa(in, number);
    if (!number.has_digit) return {};
    GatherExponent(in, number);

    // Most numbers are a few digits with a point: a whole number and a power
    // of ten that are both exact give the correctly rounded value in one
    // operation, as from_chars would, only sooner.
    const std::int64_t power = number.exponent - number.fraction_digits;
    if (number.digits_exact && power >= -22 && power <= 22) {
        const double whole = static_cast<double>(number.digits);
        const double value =
            power < 0 ? whole / kExactPowersOfTen[-power] : whole * kExactPowersOfTen[power];
        return {number.negative ? -value : value, false, true};
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.text.begin(), number.text.end(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars says only "out of range": tell overflow from underflow
        // by where the leading digit stands.
        if (!number.mantissa_is_zero && number.magnitude + number.exponent > 0)
            return {0.0, true, true};
        return {0.0, false, true};
    }
    if (error != std::errc()) return {0.0, false, true};
    return {value, false, true};
}

}  // namespace kj
