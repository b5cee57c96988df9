#include "cli/show_command.h"

#include <iomanip>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/judgement_csv.h"
#include "output/judgement_file_reader.h"
#include "platform/file_reading.h"
#include "platform/file_writing.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "report/judgement_report.h"
#include "text/visible_text.h"
#include "wording/failure_messages.h"
#include "wording/judgement_captions.h"
#include "wording/judgement_file_texts.h"

namespace kj::cli {
namespace {

// A field in a 12-wide cell; a blank field shows as "-" so the columns stay
// readable. Fields are fixed-point ASCII, so characters are columns.
std::string Cell(std::u16string_view field) {
    std::string text = field.empty() ? "-" : ToUtf8(field);
    if (text.size() < 12) text.append(12 - text.size(), ' ');
    return text;
}

std::string WithoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void PrintLayers(const JudgementFileContents& contents, std::ostream& out) {
    out << ToUtf8(LayersTableHeading(contents.layer_depths.size())) << '\n';
    for (size_t k = 0; k < contents.layer_depths.size(); ++k) {
        out << std::setw(5) << k + 1 << "  " << ToUtf8(contents.layer_depths[k]) << '\n';
    }
}

void PrintPoints(const JudgementFileContents& contents, std::ostream& out) {
    out << ToUtf8(PointsTableHeading(contents.points.size())) << '\n';
    // "深度" is two wide characters: four columns of a 12-wide cell.
    std::string heading = ToUtf8(kDepthCaption) + std::string(8, ' ');
    for (const std::u16string_view caption : kValueColumnCaptions) heading += Cell(caption);
    out << "  No.  " << WithoutTrailingBlanks(heading) << '\n';
    for (size_t k = 0; k < contents.points.size(); ++k) {
        const JudgementPointRow& row = contents.points[k];
        std::string line = Cell(row.depth);
        for (const std::u16string& value : row.values) line += Cell(value);
        out << std::setw(5) << k + 1 << "  " << WithoutTrailingBlanks(line) << '\n';
    }
}

// The CSV or the report, on `out` or as the whole of `output_file`.
int WriteOut(const std::string& text, const std::optional<std::filesystem::path>& output_file,
             std::ostream& out, std::ostream& err) {
    if (!output_file) {
        out << text;
        return kExitOk;
    }
    if (const std::error_code error = WriteFileAtomically(*output_file, text)) {
        Failure failure{FailureKind::DestinationUnwritable, *output_file};
        failure.error = error;
        err << ToUtf8(DescribeFailure(failure)) << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int ShowCommand(const std::filesystem::path& file, ShowForm form,
                const std::optional<std::filesystem::path>& output_file, std::ostream& out,
                std::ostream& err) {
    // One byte beyond the longest judgement file decides that it is none, so
    // no more is read, whatever stands at the path.
    std::string bytes;
    if (const std::error_code error = ReadFileStart(file, kLongestJudgementFile + 1, bytes)) {
        Failure failure{FailureKind::JudgementFileUnreadable, file};
        failure.error = error;
        err << ToUtf8(DescribeFailure(failure)) << '\n';
        return kExitFailed;
    }
    const JudgementFileReading reading = ReadJudgementFile(bytes);
    if (const auto* error = std::get_if<JudgementFileError>(&reading)) {
        err << ToUtf8(VisibleText(PathText(file) + u": " + DescribeJudgementFileError(*error)))
            << '\n';
        return kExitFailed;
    }
    const auto& contents = std::get<JudgementFileContents>(reading);
    if (form == ShowForm::Csv) return WriteOut(JudgementCsv(contents), output_file, out, err);
    if (form == ShowForm::Html) {
        return WriteOut(report::JudgementReport(contents, PathText(file.filename())), output_file,
                        out, err);
    }
    // The title is the file's own text: shown, never obeyed by the terminal.
    out << ToUtf8(kTitleCaption + std::u16string(u": ")) << ToUtf8(VisibleText(contents.title))
        << "\n\n";
    PrintLayers(contents, out);
    out << '\n';
    PrintPoints(contents, out);
    return kExitOk;
}

}  // namespace kj::cli
