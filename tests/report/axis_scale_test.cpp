#include "report/axis_scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kj::report {
namespace {

struct ScaleCase {
    double least, most;
    int ticks;
    double low, high, step;
    std::vector<std::string> labels;
};

std::vector<std::string> Labels(const AxisScale& scale) {
    std::vector<std::string> labels;
    for (const double tick : scale.Ticks()) labels.push_back(scale.Label(tick));
    return labels;
}

// Round ends, steps of 1, 2 or 5 times a power of ten, zero always on the
// axis, labels with as many places as the step needs and no binary noise.
TEST(AxisScale, EndsAndTicksAreRoundAndHoldZero) {
    const ScaleCase cases[] = {
        {2, 14, 3, 0, 15, 5, {"0", "5", "10", "15"}},
        {0.16, 0.37, 3, 0, 0.4, 0.2, {"0.0", "0.2", "0.4"}},
        {1.5, 19.3, 10, 0, 20, 2, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        {0.1, 0.3, 3, 0, 0.3, 0.1, {"0.0", "0.1", "0.2", "0.3"}},
        {-1.5, 2.2, 3, -2, 4, 2, {"-2", "0", "2", "4"}},
        {-0.05, -0.01, 3, -0.06, 0, 0.02, {"-0.06", "-0.04", "-0.02", "0.00"}},
        {0, 0, 3, 0, 1, 0.5, {"0.0", "0.5", "1.0"}},  // nothing but zeros
        {7, 7, 3, 0, 10, 5, {"0", "5", "10"}},        // one value
        {1234567, 2345678, 3, 0, 3000000, 1000000, {"0", "1000000", "2000000", "3000000"}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.least << " to " << c.most);
        const AxisScale scale = ScaleFor(c.least, c.most, c.ticks);
        EXPECT_DOUBLE_EQ(scale.low, c.low);
        EXPECT_DOUBLE_EQ(scale.high, c.high);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
        EXPECT_EQ(Labels(scale), c.labels);
    }
}

}  // namespace
}  // namespace kj::report
