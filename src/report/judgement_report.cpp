#include "report/judgement_report.h"

#include "report/depth_profile.h"
#include "report/field_number.h"
#include "report/html_text.h"
#include "report/profile_svg.h"
#include "wording/judgement_captions.h"

namespace kj::report {
namespace {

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
}
</style>
)";

std::string Cell(const std::u16string& field) {
    if (field.empty()) return "<td class=\"blank\"></td>";
    return "<td>" + Escaped(FieldShown(field)) + "</td>";
}

std::string Count(std::size_t n) {
    return std::to_string(n);
}

std::string LayerTable(const JudgementFileContents& contents) {
    std::string html = "<section class=\"layers\">\n<h2>" +
                       Escaped(LayersPageHeading(contents.layer_depths.size())) + "</h2>\n";
    html += "<table class=\"layer-table\">\n<thead><tr><th>No.</th><th>" + Escaped(kDepthCaption) +
            "</th></tr></thead>\n<tbody>\n";
    for (std::size_t k = 0; k < contents.layer_depths.size(); ++k) {
        html += "<tr><th>" + Count(k + 1) + "</th>" + Cell(contents.layer_depths[k]) + "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

std::string PointTable(const JudgementFileContents& contents) {
    std::string html = "<section class=\"points\">\n<h2>" +
                       Escaped(PointsPageHeading(contents.points.size())) + "</h2>\n";
    html += "<table class=\"point-table\">\n<thead><tr><th>No.</th><th>" + Escaped(kDepthCaption) +
            "</th>";
    for (const std::u16string& source : ValueColumnSources()) {
        html += "<th>" + Escaped(source) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        html += "<tr><th>" + Count(k + 1) + "</th>" + Cell(row.depth);
        for (const std::u16string& value : row.values) html += Cell(value);
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

std::string ProfileSection(const JudgementFileContents& contents) {
    std::string html = "<section class=\"profile-section\">\n<figure>\n";
    html += ProfileSvg(MakeDepthProfile(contents));
    html += "<figcaption id=\"profile-caption\">" + Escaped(kProfileCaption) +
            "</figcaption>\n</figure>\n</section>\n";
    return html;
}

}  // namespace

std::string JudgementReport(const JudgementFileContents& contents,
                            const std::u16string& file_name) {
    const std::u16string title = contents.title.empty() ? kNoTitle : contents.title;
    std::string html(kPageStart);
    html += "<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += kGeneratorMark;
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    html += "<title>" + Escaped(title) + "</title>\n";
    html += kStyle;
    html += "</head>\n<body>\n<header>\n<h1>" + Escaped(title) + "</h1>\n";
    html += "<p class=\"file-name\">" + Escaped(kJudgementFileCaption + std::u16string(u" ")) +
            Escaped(file_name) + "</p>\n</header>\n";
    html += ProfileSection(contents);
    html += "<div class=\"tables\">\n" + LayerTable(contents) + PointTable(contents) + "</div>\n";
    return html + "</body>\n</html>\n";
}

bool IsJudgementReport(std::string_view start) {
    if (!start.starts_with(kPageStart)) return false;
    const std::size_t mark = start.find(kGeneratorMark);
    return mark != std::string_view::npos && mark < start.find("</head>");
}

}  // namespace kj::report
