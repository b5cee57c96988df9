/*
 * Chooses round axis ends and steps for a range of values, then lists and labels the ticks.
 * ScaleFor sets all four fields together; Ticks and Label rely on `decimals` fitting `step`.
 */
#include "report/axis_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kj::report {
namespace {

// The smallest of 1, 2, 5 and 10 times a power of ten that is at least `raw`.
double NiceStep(double raw, int& decimals) {
    const double exponent = std::floor(std::log10(raw));
    const double magnitude = std::pow(10.0, exponent);
    double step = 10 * magnitude;
    for (const double factor : {1.0, 2.0, 5.0}) {
        // The tolerance keeps a raw step a rounding error above 2 from jumping to 5.
        if (factor * magnitude >= raw * (1 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    }
    // A step of 0.2 has a logarithm near -0.7, floored to -1: one place. The small addend keeps
    // 0.01 from flooring to -3.
    decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    return step;
}

}  // namespace

std::vector<double> AxisScale::Ticks() const {
    std::vector<double> ticks;
    const long count = std::lround((high - low) / step);
    for (long i = 0; i <= count; ++i) {
        const double tick = low + static_cast<double>(i) * step;
        // Steps of 0.1 are not exact in binary: the label's rounding is the value.
        const double scale = std::pow(10.0, decimals);
        ticks.push_back(std::round(tick * scale) / scale);
    }
    return ticks;
}

std::string AxisScale::Label(double tick) const {
    if (tick == 0) tick = 0;  // no "-0"
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, tick, std::chars_format::fixed, decimals);
    std::string label(text, result.ptr);
    // With one place, -0.04 prints as "-0.0"; the sign is dropped here.
    if (label.find_first_not_of("-0.") == std::string::npos) label = label.substr(label[0] == '-');
    return label;
}

AxisScale ScaleFor(double least, double most, int ticks) {
    least = std::min(least, 0.0);
    most = std::max(most, 0.0);
    if (most - least <= 0) most = least + 1;
    AxisScale scale;
    scale.step = NiceStep((most - least) / ticks, scale.decimals);
    // The ends move outward to whole steps: -3 to 12 with 5 ticks gives a raw step of 3, a step of
    // 5 and ends -5 and 15.
    scale.low = std::floor(least / scale.step + 1e-9) * scale.step;
    scale.high = std::ceil(most / scale.step - 1e-9) * scale.step;
    return scale;
}

}  // namespace kj::report
