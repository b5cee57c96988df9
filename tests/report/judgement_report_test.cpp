#include "report/judgement_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kj::report {
namespace {

using testing::HasSubstr;
using testing::Not;

// A point row as the reader gives it: fields as written, blank ones empty.
JudgementPointRow Row(std::u16string depth, std::array<std::u16string, 6> values) {
    return {std::move(depth), std::move(values)};
}

// The SVG group of one panel, found by its source.
std::string Panel(const std::string& html, const std::string& source) {
    const std::string open = "<g class=\"panel\" data-source=\"" + source + "\">";
    const std::size_t start = html.find(open);
    if (start == std::string::npos) return {};
    return html.substr(start, html.find("</g>", start) - start);
}

// The elements of a panel that begin with `open` ("<circle class=\"point\""),
// each up to its end.
std::vector<std::string> Elements(const std::string& panel, const std::string& open) {
    std::vector<std::string> elements;
    for (std::size_t at = panel.find(open); at != std::string::npos;
         at = panel.find(open, at + 1)) {
        elements.push_back(panel.substr(at, panel.find('>', at) - at));
    }
    return elements;
}

// The value of one attribute of an element.
std::string Attribute(const std::string& element, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t start = element.find(key);
    if (start == std::string::npos) return {};
    const std::size_t value = start + key.size();
    return element.substr(value, element.find('"', value) - value);
}

// "cx,cy" of every point marked in a panel.
std::vector<std::string> Points(const std::string& panel) {
    std::vector<std::string> points;
    for (const std::string& circle : Elements(panel, "<circle class=\"point\"")) {
        points.push_back(Attribute(circle, "cx") + ',' + Attribute(circle, "cy"));
    }
    return points;
}

// The y of every layer line in a panel.
std::vector<std::string> LayerLines(const std::string& panel) {
    std::vector<std::string> ys;
    for (const std::string& line : Elements(panel, "<line class=\"layer\"")) {
        ys.push_back(Attribute(line, "y1"));
    }
    return ys;
}

std::string Trace(const std::string& panel) {
    const std::vector<std::string> traces = Elements(panel, "<polyline class=\"trace\"");
    return traces.empty() ? std::string() : Attribute(traces.front(), "points");
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Depths 0 to 10 make a depth axis of 0 to 10 over the 800 units of the plot
// from y 76: a depth d stands at 76 + 80 d. Panel c's plot begins at
// x 64 + 116 c and is 96 wide; values 1 and 2 make an axis of 0 to 2, so
// they stand at 48 and 96 from its left; -1.5 and 2 one of -2 to 2.
struct ProfileCase {
    const char* name;
    JudgementFileContents contents;
    std::string panel;  // the panel looked at
    std::vector<std::string> points;
    std::string trace;  // empty: no line
    std::vector<std::string> layers;
};

TEST(JudgementReport, DrawsEachPanelsPointsWhereTheFieldsSay) {
    const ProfileCase cases[] = {
        {"a blank column is left out, the others are drawn",
         {u"t",
          {u"0000002.50"},
          {Row(u"0000000.00", {u"", u"0000001.00"}), Row(u"0000005.00", {u"", u""}),
           Row(u"0000010.00", {u"", u"0000002.00"})}},
         "X100 項目15",
         {"228,76", "276,876"},
         "228,76 276,876",
         {"276"}},
        {"one point: marked, nothing to join",
         {u"t", {}, {Row(u"0000010.00", {u"", u"", u"0000001.50"})}},
         "X100 項目18",
         {"392,876"},
         "",
         {}},
        {"equal depths: side by side on one line",
         {u"t",
          {u"0000005.00", u"0000005.00"},
          {Row(u"0000005.00", {u"0000001.00"}), Row(u"0000005.00", {u"0000002.00"}),
           Row(u"0000010.00", {u""})}},
         "X5 項目3",
         {"112,476", "160,476"},
         "112,476 160,476",
         {"476", "476"}},
        {"negative values: the axis reaches below zero, a blank cell is skipped",
         {u"t",
          {},
          {Row(u"0000000.00", {u"", u"", u"", u"", u"", u"-00001.500"}),
           Row(u"0000002.00", {u"", u"", u"", u"", u"", u""}),
           Row(u"0000010.00", {u"", u"", u"", u"", u"", u"000002.000"})}},
         "X100 項目35",
         {"656,76", "740,876"},
         "656,76 740,876",
         {}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = JudgementReport(c.contents, u"f.dat");
        const std::string panel = Panel(html, c.panel);
        ASSERT_FALSE(panel.empty());
        EXPECT_EQ(Points(panel), c.points);
        EXPECT_EQ(Trace(panel), c.trace);
        EXPECT_EQ(LayerLines(panel), c.layers);
    }
}

TEST(JudgementReport, EveryPanelCarriesTheLayersAndABlankOneSaysSo) {
    JudgementFileContents contents{
        u"t", {u"0000001.00", u"0000003.00"}, {Row(u"0000004.00", {u"0000001.00"})}};
    const std::string html = JudgementReport(contents, u"f.dat");
    for (const char* source :
         {"X5 項目3", "X100 項目15", "X100 項目18", "X100 項目19", "X100 項目22", "X100 項目35"}) {
        SCOPED_TRACE(source);
        const std::string panel = Panel(html, source);
        // Depths 0 to 4 in steps of 0.5: 200 units a metre.
        EXPECT_EQ(LayerLines(panel), (std::vector<std::string>{"276", "676"}));
        EXPECT_EQ(Count(panel, "値なし"), std::string(source) == "X5 項目3" ? 0 : 1);
    }
    // The value axis: round ends and labels in 1-2-5 steps, no units.
    const std::string x5 = Panel(html, "X5 項目3");
    EXPECT_THAT(x5, HasSubstr(">0.0</text>"));
    EXPECT_THAT(x5, HasSubstr(">0.5</text>"));
    EXPECT_THAT(x5, HasSubstr(">1.0</text>"));
    EXPECT_THAT(html, HasSubstr("class=\"depth-tick\" x=\"56\" y=\"879.5\">4.0</text>"));
}

// The rows and the points the depth checks concern are marked, each with
// what the checks say of it, and the list stands above the profile, for the
// printed page; a file with nothing to say has no mark.
TEST(JudgementReport, MarksTheRowsAndPointsTheDepthChecksConcern) {
    const JudgementFileContents contents{
        u"t",
        {u"0000002.00", u"0000001.00"},
        {Row(u"0000000.00", {u"0000001.00"}), Row(u"0000010.00", {u"0000002.00"}),
         Row(u"0000005.00", {u"0000001.50"})}};
    const std::string html = JudgementReport(contents, u"f.dat");
    const std::string layer_warning =
        "LAYER の No.2 の深度「0000001.00」は、No.1 の「0000002.00」より浅くなっています。";
    EXPECT_EQ(Count(html, "<tr class=\"warned\""), 2);
    EXPECT_THAT(html, HasSubstr("<tr class=\"warned\" title=\"" + layer_warning +
                                "\"><th>2</th><td>1.00</td></tr>"));
    EXPECT_THAT(html, HasSubstr("<tr class=\"warned\" title=\"POINT の No.3 の深度「0000005.00」"
                                "は、No.2 の「0000010.00」より浅くなっています。\"><th>3</th>"));
    // Depths 0 to 10: 80 units a metre from y 76; X5's values 0 to 2 over
    // the 96 units of its panel from x 64.
    const std::string x5 = Panel(html, "X5 項目3");
    const std::vector<std::string> rings = Elements(x5, "<circle class=\"warned\"");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(Attribute(rings[0], "cx") + ',' + Attribute(rings[0], "cy"), "136,476");
    const std::vector<std::string> layers = Elements(x5, "<line class=\"warned-layer\"");
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(Attribute(layers[0], "y1"), "156");
    EXPECT_THAT(x5, HasSubstr("<title>" + layer_warning + "</title>"));
    const std::size_t list = html.find("<section class=\"warnings\">");
    ASSERT_NE(list, std::string::npos);
    EXPECT_LT(list, html.find("<svg"));
    EXPECT_THAT(html, HasSubstr("<li>" + layer_warning + "</li>"));
    EXPECT_THAT(html, HasSubstr("橙の輪と線は深度に確認の要る所。</figcaption>"));
    // On paper the profile leaves room for the list's three lines on its page.
    EXPECT_THAT(html, HasSubstr("@media print { svg.profile { max-height: 221.2mm; } }"));

    const std::string plain =
        JudgementReport({u"t", {u"0000001.00"}, {Row(u"0000001.00", {u"0000001.00"})}}, u"f.dat");
    EXPECT_THAT(plain, Not(HasSubstr("class=\"warned")));
    EXPECT_THAT(plain, Not(HasSubstr("<section class=\"warnings\">")));
    EXPECT_THAT(plain, Not(HasSubstr("橙")));
    EXPECT_THAT(plain, Not(HasSubstr("svg.profile { max-height: 2")));
}

// One file that a browser shows and prints as it is: nothing fetched, nothing
// run, the page's language and encoding stated, the tables after the picture.
TEST(JudgementReport, IsOneSelfContainedJapanesePage) {
    JudgementFileContents contents{
        u"表層地盤 No.2",
        {u"0000001.20", u"0000002.50"},
        {Row(u"0000001.00", {u"0000004.00"}),
         Row(u"0000001.50",
             {u"", u"0000000.41", u"0000000.18", u"0000000.23", u"0000001.00", u"000002.227"})}};
    const std::string html = JudgementReport(contents, u"判定.dat");
    EXPECT_EQ(
        html.rfind("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
    EXPECT_THAT(html, HasSubstr("<title>表層地盤 No.2</title>"));
    EXPECT_THAT(html, HasSubstr("<h1>表層地盤 No.2</h1>"));
    EXPECT_THAT(html, HasSubstr("判定.dat"));
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link"}) {
        EXPECT_THAT(html, Not(HasSubstr(outside))) << outside;
    }
    EXPECT_EQ(Count(html, "http"), 1);  // the SVG namespace, a name and not a fetch
    EXPECT_THAT(html, HasSubstr("@media print"));
    EXPECT_THAT(html, HasSubstr("@page { size: A4;"));

    const std::size_t svg = html.find("<svg");
    const std::size_t layers = html.find("<table class=\"layer-table\">");
    const std::size_t points = html.find("<table class=\"point-table\">");
    EXPECT_LT(svg, layers);
    EXPECT_LT(layers, points);
    EXPECT_EQ(Count(html.substr(layers, points - layers), "</td></tr>"), 2);  // data rows
    EXPECT_EQ(Count(html.substr(points), "</td></tr>"), 2);
    // The numbers as the CSV gives them, blank cells empty.
    EXPECT_THAT(html, HasSubstr("<tr><th>1</th><td>1.20</td></tr>"));
    EXPECT_THAT(html,
                HasSubstr("<tr><th>1</th><td>1.00</td><td>4.00</td><td class=\"blank\"></td>"));
    EXPECT_THAT(html, HasSubstr("<td>0.41</td><td>0.18</td><td>0.23</td><td>1.00</td>"
                                "<td>2.227</td></tr>"));
}

TEST(JudgementReport, EscapesWhatTheFileHolds) {
    JudgementFileContents contents{
        u"A<b> & \"c\" 'd'\x1B[2J\x7F\x85", {u"x<y"}, {Row(u"&amp;", {u"\"q\""})}};
    const std::string html = JudgementReport(contents, u"<f>.dat");
    // Control characters as the terminal shows them, never raw in the page.
    const std::string title = "A&lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;^[[2J^?\xEF\xBF\xBD";
    EXPECT_THAT(html, HasSubstr("<title>" + title + "</title>"));
    EXPECT_THAT(html, HasSubstr("<h1>" + title + "</h1>"));
    EXPECT_THAT(html, HasSubstr("&lt;f&gt;.dat"));
    // Texts that are no numbers are shown as they are and not drawn.
    EXPECT_THAT(html, HasSubstr("<td>x&lt;y</td>"));
    EXPECT_THAT(html, HasSubstr("<td>&amp;amp;</td><td>&quot;q&quot;</td>"));
    EXPECT_THAT(html, Not(HasSubstr("<b>")));
    EXPECT_THAT(html, Not(HasSubstr("<circle")));
    EXPECT_THAT(html, Not(HasSubstr("class=\"layer\"")));
}

}  // namespace
}  // namespace kj::report
