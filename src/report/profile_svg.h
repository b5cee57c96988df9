#pragma once

// The depth profile as an inline SVG picture: the panels side by side, depth
// growing downward on one axis at the left, each panel's value axis along
// its top.

#include <string>

#include "report/depth_profile.h"

namespace kj::report {

// Where things stand in the picture, in its own units (the viewBox); the
// page scales the whole picture to its width.
struct ProfileGeometry {
    static constexpr double kLeft = 64;  // the depth labels
    static constexpr double kTop = 76;   // the captions and value labels
    static constexpr double kPanelWidth = 96;
    static constexpr double kPanelGap = 20;
    static constexpr double kPlotHeight = 800;
    static constexpr double kRight = 12;
    static constexpr double kBottom = 12;

    static double Width();
    static double Height();
    static double PanelLeft(int panel);
    // Where a depth or a panel's value is drawn.
    static double DepthY(const AxisScale& depths, double depth);
    static double ValueX(const AxisScale& values, int panel, double value);
};

// The <svg> element, UTF-8, its Japanese captions included.
std::string ProfileSvg(const DepthProfile& profile);

}  // namespace kj::report
