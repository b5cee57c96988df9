/*
 * Builds a judgement file's page as one HTML string and recognises such a page later by its
 * opening. The depth warnings are worded twice from one source: as lines for the list above the
 * profile, and by row number for the marks in the picture and the tables, so that these agree.
 * Fields, titles and captions pass through Escaped before they join the markup, while the SVG goes
 * in as it is, having escaped its own text. The order of the head's pieces matters, both to the
 * browser and to the later recognition.
 */
#include "report/judgement_report.h"

#include <cstddef>
#include <vector>

#include "checks/judgement_depths.h"
#include "report/depth_profile.h"
#include "report/field_number.h"
#include "report/html_text.h"
#include "report/profile_svg.h"
#include "wording/depth_warning_texts.h"
#include "wording/judgement_captions.h"

namespace kj::report {
namespace {

// IsJudgementReport expects exactly this text at the start, so after a change here the pages
// already written would no longer be recognised.
constexpr std::string_view kPageStart = "<!DOCTYPE html>\n";
// Tells a page this program wrote from any other, so that show -o replaces
// only its own pages.
constexpr std::string_view kGeneratorMark = "<meta name=\"generator\" content=\"kalvor-judge\">\n";

// Japanese through the fonts each system has; the page's lang="ja" makes the
// browser pick Japanese forms of the shared characters.
constexpr char kStyle[] = R"(<style>
:root { color-scheme: light; }
body { font-family: "Noto Sans CJK JP", "IPAexGothic", "IPAGothic", "Yu Gothic UI", "Yu Gothic",
       "Meiryo", "MS UI Gothic", "Hiragino Sans", sans-serif;
       margin: 16px auto; max-width: 960px; padding: 0 16px; color: #111; background: #fff; }
h1 { font-size: 1.35rem; margin: 0 0 2px; }
h2 { font-size: 1rem; margin: 12px 0 4px; }
.file-name { margin: 0; color: #555; font-size: 0.8rem; }
figure { margin: 0; }
figcaption { font-size: 0.8rem; color: #333; margin-top: 2px; }
svg.profile { width: 100%; height: auto; display: block; }
svg text { font-size: 11px; fill: #111; }
.depth-tick, .depth-caption { text-anchor: end; }
.value-tick, .panel-caption, .no-values { text-anchor: middle; }
.value-tick { font-size: 9.5px; }
.value-tick.first { text-anchor: start; }
.value-tick.last { text-anchor: end; }
.panel-caption, .depth-caption { font-weight: bold; }
.no-values { fill: #777; }
.grid { stroke: #e2e2e2; stroke-width: 0.6; }
.grid.zero { stroke: #aaa; }
.layer { stroke: #2b6cb0; stroke-width: 0.8; stroke-dasharray: 4 3; }
.frame { fill: none; stroke: #444; stroke-width: 0.8; }
.trace { fill: none; stroke: #b22222; stroke-width: 1.2; }
.point { fill: #b22222; }
.warned { fill: none; stroke: #d97706; stroke-width: 1.8; }
.warned-layer { stroke: #d97706; stroke-width: 1.6; }
.warnings { border-left: 4px solid #d97706; background: #fff7e6; padding: 4px 10px; margin: 8px 0; }
.warnings ul { margin: 2px 0; padding-left: 1.2em; font-size: 0.85rem; }
tr.warned th, tr.warned td { background: #fde7c2; }
tr.warned th::after { content: " ※"; color: #b45309; }
.tables { display: flex; flex-wrap: wrap; gap: 24px; align-items: flex-start; }
table { border-collapse: collapse; font-size: 0.8rem; font-variant-numeric: tabular-nums; }
th, td { border: 1px solid #bbb; padding: 1px 6px; }
th { background: #f0f0f0; font-weight: normal; }
td { text-align: right; }
td.blank { background: #fafafa; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; }
  .profile-section { break-after: page; }
  svg.profile { width: 100%; height: auto; max-height: 240mm; }
  /* Both tables on the second page side by side, the long headers on two lines. */
  .tables { flex-wrap: nowrap; gap: 6mm; }
  table { font-size: 8.5pt; }
  th, td { padding: 0 4pt; }
  tr { break-inside: avoid; }
  .warnings { padding: 1mm 3mm; margin: 0 0 2mm; }
  .warnings h2 { font-size: 8.5pt; margin: 0; }
  .warnings ul { font-size: 7.5pt; margin: 0; }
}
</style>
)";

// An empty field gets a class of its own, which the style tints. Other text goes through
// FieldShown, so "0000001.50" reads "1.50" and text that is no fixed-point number appears
// unchanged.
std::string Cell(const std::u16string& field) {
    if (field.empty()) return "<td class=\"blank\"></td>";
    return "<td>" + Escaped(FieldShown(field)) + "</td>";
}

std::string Count(std::size_t n) {
    return std::to_string(n);
}

// A row's opening: marked, with what the checks say of it, when they say
// anything.
std::string RowStart(const std::map<std::size_t, std::u16string>& warned, std::size_t k) {
    // The warnings are keyed from 1 and `k` starts at 0, so the first table row looks up key 1.
    const auto found = warned.find(k + 1);
    if (found == warned.end()) return "<tr>";
    // Browsers show the title attribute on hover. The text is escaped because a quotation mark in
    // it would end the attribute.
    return "<tr class=\"warned\" title=\"" + Escaped(found->second) + "\">";
}

std::string LayerTable(const JudgementFileContents& contents, const RowWarnings& warned) {
    std::string html = "<section class=\"layers\">\n<h2>" +
                       Escaped(LayersPageHeading(contents.layer_depths.size())) + "</h2>\n";
    html += "<table class=\"layer-table\">\n<thead><tr><th>No.</th><th>" + Escaped(kDepthCaption) +
            "</th></tr></thead>\n<tbody>\n";
    // Each field gets a row, numeric or not, so the numbers shown match the file's rows even where
    // the profile leaves a depth out.
    for (std::size_t k = 0; k < contents.layer_depths.size(); ++k) {
        html += RowStart(warned.layers, k) + "<th>" + Count(k + 1) + "</th>" +
                Cell(contents.layer_depths[k]) + "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

std::string PointTable(const JudgementFileContents& contents, const RowWarnings& warned) {
    std::string html = "<section class=\"points\">\n<h2>" +
                       Escaped(PointsPageHeading(contents.points.size())) + "</h2>\n";
    html += "<table class=\"point-table\">\n<thead><tr><th>No.</th><th>" + Escaped(kDepthCaption) +
            "</th>";
    // These headers and the value cells below have to keep the same column order; both follow the
    // index of the value column, after the number and the depth.
    for (const std::u16string& source : ValueColumnSources()) {
        html += "<th>" + Escaped(source) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        html += RowStart(warned.points, k) + "<th>" + Count(k + 1) + "</th>" + Cell(row.depth);
        for (const std::u16string& value : row.values) html += Cell(value);
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

// What the depth checks found, above the profile, so that a printed page
// says it too.
std::string WarningsSection(const std::vector<std::u16string>& lines) {
    // With no warnings the section is left out altogether, rather than shown as an empty box.
    if (lines.empty()) return {};
    std::string html =
        "<section class=\"warnings\">\n<h2>" + Escaped(kDepthWarningsCaption) + "</h2>\n<ul>\n";
    for (const std::u16string& line : lines) {
        html += "<li>" + Escaped(line) + "</li>\n";
    }
    return html + "</ul>\n</section>\n";
}

// On paper the list stands on the profile's page, which the profile then
// leaves room for: the page holds the report on two pages whatever it lists.
std::string PrintedProfileHeight(std::size_t warning_lines) {
    // Returning nothing leaves the max-height in kStyle's print rules in force;
    // kProfileMillimetres repeats that 240mm, so the two have to change together.
    if (warning_lines == 0) return {};
    constexpr double kProfileMillimetres = 240;
    constexpr double kListMillimetres = 8;    // its heading and its frame
    constexpr double kLineMillimetres = 3.6;  // a line of 7.5 pt
    const auto lines = static_cast<double>(warning_lines);
    // The picture gives up the height the list takes: 5 lines make 240 - 8 - 3.6 * 5 = 214mm.
    return "<style>@media print { svg.profile { max-height: " +
           Coordinate(kProfileMillimetres - kListMillimetres - kLineMillimetres * lines) +
           "mm; } }</style>\n";
}

std::string ProfileSection(const JudgementFileContents& contents, const RowWarnings& warned) {
    std::string html = "<section class=\"profile-section\">\n<figure>\n";
    html += ProfileSvg(MakeDepthProfile(contents, warned));
    std::u16string caption = kProfileCaption;
    // The addition appears as soon as one row of either section carries a warning, since both
    // kinds are marked in the picture.
    if (!warned.layers.empty() || !warned.points.empty()) caption += kWarnedCaption;
    // The SVG's aria-labelledby refers to this id; renamed on one side only, the picture would
    // lose its accessible name.
    html += "<figcaption id=\"profile-caption\">" + Escaped(caption) +
            "</figcaption>\n</figure>\n</section>\n";
    return html;
}

}  // namespace

std::string JudgementReport(const JudgementFileContents& contents,
                            const std::u16string& file_name) {
    // Runs the depth checks itself, then hands over to the overload that takes their result.
    return JudgementReport(contents, file_name, CheckJudgementDepths(contents));
}

std::string JudgementReport(const JudgementFileContents& contents, const std::u16string& file_name,
                            const DepthWarnings& warnings) {
    // An empty title is replaced once, here, so that the head's title and the heading show the
    // same text.
    const std::u16string title = contents.title.empty() ? kNoTitle : contents.title;
    const std::vector<std::u16string> warning_lines = JudgementDepthWarningLines(warnings);
    const RowWarnings warned = WordRowWarnings(warnings);
    std::string html(kPageStart);
    // The charset stands before the first text that may hold Japanese, and near the very start,
    // since browsers look for it only in the first 1024 bytes.
    html += "<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += kGeneratorMark;
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    html += "<title>" + Escaped(title) + "</title>\n";
    html += kStyle;
    // This has to follow kStyle: both set max-height for the same selector in print, and between
    // equal rules the later one wins.
    html += PrintedProfileHeight(warning_lines.size());
    html += "</head>\n<body>\n<header>\n<h1>" + Escaped(title) + "</h1>\n";
    html += "<p class=\"file-name\">" + Escaped(kJudgementFileCaption + std::u16string(u" ")) +
            Escaped(file_name) + "</p>\n</header>\n";
    html += WarningsSection(warning_lines);
    html += ProfileSection(contents, warned);
    html += "<div class=\"tables\">\n" + LayerTable(contents, warned) +
            PointTable(contents, warned) + "</div>\n";
    return html + "</body>\n</html>\n";
}

// `start` need not be the whole file, but it has to reach past the generator mark, or a page of
// this program's own is not recognised.
bool IsJudgementReport(std::string_view start) {
    if (!start.starts_with(kPageStart)) return false;
    const std::size_t mark = start.find(kGeneratorMark);
    // The mark counts only inside the head, so a page that merely quotes it in its body does not
    // qualify. Where `start` stops before "</head>", find gives npos, the largest value, and the
    // comparison still holds.
    return mark != std::string_view::npos && mark < start.find("</head>");
}

}  // namespace kj::report
