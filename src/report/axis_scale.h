#pragma once

// An axis that a reader can count on: round ends and ticks 1, 2 or 5 times a
// power of ten apart.

#include <string>
#include <vector>

namespace kj::report {

struct AxisScale {
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0;  // places after the point that the tick labels need

    std::vector<double> Ticks() const;
    // A tick's label, with exactly `decimals` places and never "-0".
    std::string Label(double tick) const;
};

// The scale that holds every value from `least` to `most` and zero too
// (a profile is read against zero), with about `ticks` intervals. A range
// of one value is widened to a unit around it.
AxisScale ScaleFor(double least, double most, int ticks = 5);

}  // namespace kj::report
