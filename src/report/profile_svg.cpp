/*
 * Draws a depth profile as one SVG element: the depth axis at the left, then the panels side by
 * side. The functions in ProfileGeometry turn depths and values into coordinates, and grid,
 * labels, layers and points all go through them, so they line up. Within a panel the order of
 * output is the order of painting: grid and layers first, then the frame, the trace and the points
 * on top.
 */
#include "report/profile_svg.h"

#include <vector>

#include "report/html_text.h"
#include "wording/judgement_captions.h"

namespace kj::report {
namespace {

using G = ProfileGeometry;

constexpr double kPointRadius = 2.5;
constexpr double kWarnedRadius = 5.5;  // the ring around a point the depth checks concern

// Starts with a space, so attributes can be strung together directly after a name or one another.
std::string Attr(const char* name, double value) {
    return std::string(" ") + name + "=\"" + Coordinate(value) + '"';
}

std::string Line(const char* css_class, double x1, double y1, double x2, double y2) {
    return std::string("<line class=\"") + css_class + '"' + Attr("x1", x1) + Attr("y1", y1) +
           Attr("x2", x2) + Attr("y2", y2) + "/>\n";
}

// `escaped` goes in as it is, so the caller has to pass text through Escaped first; tick labels
// are plain numbers and need no escaping.
std::string Text(const char* css_class, double x, double y, const std::string& escaped) {
    return std::string("<text class=\"") + css_class + '"' + Attr("x", x) + Attr("y", y) + '>' +
           escaped + "</text>\n";
}

double PlotBottom() {
    return G::kTop + G::kPlotHeight;
}

// The depth labels at the left and the caption of the depth axis.
std::string DepthAxis(const AxisScale& depths) {
    std::string svg = "<g class=\"depth-axis\">\n";
    svg += Text("axis-caption depth-caption", G::kLeft - 8, G::kTop - 8, Escaped(kDepthCaption));
    for (const double tick : depths.Ticks()) {
        // SVG places text by its baseline; the 3.5 moves the label down so that its middle is
        // level with the grid line.
        svg += Text("depth-tick", G::kLeft - 8, G::DepthY(depths, tick) + 3.5, depths.Label(tick));
    }
    return svg + "</g>\n";
}

// What every panel has behind its points: the grid, the layer depths, the
// frame.
std::string PanelGround(const DepthProfile& profile, int panel) {
    const double left = G::PanelLeft(panel);
    const double right = left + G::kPanelWidth;
    std::string svg;
    for (const double tick : profile.depths.Ticks()) {
        const double y = G::DepthY(profile.depths, tick);
        svg += Line("grid", left, y, right, y);
    }
    const ProfilePanel& values = profile.panels[static_cast<std::size_t>(panel)];
    // A panel without points has no values to read off, so it gets neither value grid nor labels,
    // only the depth grid, the layers and the frame.
    if (!values.points.empty()) {
        const std::vector<double> ticks = values.values.Ticks();
        for (const double tick : ticks) {
            const double x = G::ValueX(values.values, panel, tick);
            svg += Line(tick == 0 ? "grid zero" : "grid", x, G::kTop, x, PlotBottom());
            // The labels at the ends stay inside their panel, clear of the next one's.
            const char* css_class = tick == ticks.front()  ? "value-tick first"
                                    : tick == ticks.back() ? "value-tick last"
                                                           : "value-tick";
            svg += Text(css_class, x, G::kTop - 6, values.values.Label(tick));
        }
    }
    for (const double layer : profile.layers) {
        const double y = G::DepthY(profile.depths, layer);
        svg += Line("layer", left, y, right, y);
    }
    // These depths are among profile.layers as well, so the solid line is painted over the dashed
    // one. The element is written out here because it needs a title child, which browsers show on
    // hover, and Line closes its element at once.
    for (const WarnedLayer& layer : profile.warned_layers) {
        const double y = G::DepthY(profile.depths, layer.depth);
        svg += "<line class=\"warned-layer\"" + Attr("x1", left) + Attr("y1", y) +
               Attr("x2", right) + Attr("y2", y) + "><title>" + Escaped(layer.warning) +
               "</title></line>\n";
    }
    svg += "<rect class=\"frame\"" + Attr("x", left) + Attr("y", G::kTop) +
           Attr("width", G::kPanelWidth) + Attr("height", G::kPlotHeight) + "/>\n";
    return svg;
}

// The column's points, marked and joined in table order.
std::string PanelTrace(const ProfilePanel& values, const AxisScale& depths, int panel) {
    // The note takes the middle of the plot, where a trace would otherwise run.
    if (values.points.empty()) {
        return Text("no-values", G::PanelLeft(panel) + G::kPanelWidth / 2,
                    G::kTop + G::kPlotHeight / 2, Escaped(kNoValues));
    }
    std::string svg;
    // A single point has nothing to be joined to and is shown by its circle alone.
    if (values.points.size() > 1) {
        svg += "<polyline class=\"trace\" points=\"";
        bool first = true;
        for (const ProfilePoint& point : values.points) {
            if (!first) svg += ' ';
            svg += Coordinate(G::ValueX(values.values, panel, point.value)) + ',' +
                   Coordinate(G::DepthY(depths, point.depth));
            first = false;
        }
        svg += "\"/>\n";
    }
    // A second pass, after the polyline, keeps the circles on top of the trace.
    for (const ProfilePoint& point : values.points) {
        const std::string at = Attr("cx", G::ValueX(values.values, panel, point.value)) +
                               Attr("cy", G::DepthY(depths, point.depth));
        svg += "<circle class=\"point\"" + at + Attr("r", kPointRadius) + "/>\n";
        // The ring shares the point's centre and is wider than it, so the point stays visible
        // inside.
        if (!point.warning.empty()) {
            svg += "<circle class=\"warned\"" + at + Attr("r", kWarnedRadius) + "><title>" +
                   Escaped(point.warning) + "</title></circle>\n";
        }
    }
    return svg;
}

std::string Panel(const DepthProfile& profile, int panel) {
    const ProfilePanel& values = profile.panels[static_cast<std::size_t>(panel)];
    std::string svg = "<g class=\"panel\" data-source=\"" + Escaped(values.source) + "\">\n";
    svg += Text("axis-caption panel-caption", G::PanelLeft(panel) + G::kPanelWidth / 2,
                G::kTop - 30, Escaped(values.source));
    // The ground has to come before the trace, or grid and layer lines would run across the
    // points.
    svg += PanelGround(profile, panel);
    svg += PanelTrace(values, profile.depths, panel);
    return svg + "</g>\n";
}

}  // namespace

// There is one gap fewer than there are panels, the gaps lying only between them.
double ProfileGeometry::Width() {
    return kLeft + kPointValues * kPanelWidth + (kPointValues - 1) * kPanelGap + kRight;
}

double ProfileGeometry::Height() {
    return kTop + kPlotHeight + kBottom;
}

double ProfileGeometry::PanelLeft(int panel) {
    return kLeft + panel * (kPanelWidth + kPanelGap);
}

// Maps low to the top edge of the plot and high to the bottom, as y grows downward in SVG: on an
// axis from 0 to 20, depth 5 lies a quarter of the way down. The ends of the scale must differ,
// because their distance is the divisor.
double ProfileGeometry::DepthY(const AxisScale& depths, double depth) {
    return kTop + (depth - depths.low) / (depths.high - depths.low) * kPlotHeight;
}

// The same proportion across the panel's width, with low at its left edge; here too the scale's
// ends must differ.
double ProfileGeometry::ValueX(const AxisScale& values, int panel, double value) {
    return PanelLeft(panel) + (value - values.low) / (values.high - values.low) * kPanelWidth;
}

std::string ProfileSvg(const DepthProfile& profile) {
    // The viewBox fixes only the inner coordinates; the size on the page comes from the style
    // sheet's rules for the class "profile".
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"profile\" viewBox=\"0 0 " +
                      Coordinate(G::Width()) + ' ' + Coordinate(G::Height()) +
                      "\" role=\"img\" aria-labelledby=\"profile-caption\">\n";
    svg += DepthAxis(profile.depths);
    for (int panel = 0; panel < kPointValues; ++panel) svg += Panel(profile, panel);
    return svg + "</svg>\n";
}

}  // namespace kj::report
