#include "cli/show_command.h"

#include <iomanip>
#include <ostream>
#include <string>

#include "checks/judgement_depths.h"
#include "cli/cli.h"
#include "cli/judgement_csv.h"
#include "cli/printed_line.h"
#include "output/judgement_file_reader.h"
#include "platform/file_reading.h"
#include "platform/file_system.h"
#include "platform/file_writing.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "report/judgement_report.h"
#include "text/visible_text.h"
#include "wording/depth_warning_texts.h"
#include "wording/failure_messages.h"
#include "wording/judgement_captions.h"
#include "wording/judgement_file_texts.h"
#include "wording/written_counts.h"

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

// What show reads of an existing output to tell a file of its own: enough
// for a CSV's first row and a page's head.
constexpr std::size_t kOutputStart = 4096;

// Whether -o may write `output_file`: never onto the judgement file shown,
// however it is reached (a link, another name of the same file); an output
// that is not there, is empty, or is no ordinary file (a device, a pipe) may
// be written, and so may a CSV or a page of show's own. Anything else is
// somebody's data, replaced only when the user insists.
MaybeFailure RefusedOutput(const std::filesystem::path& shown,
                           const std::filesystem::path& output_file, bool force) {
    const std::optional<FileIdentity> shown_file = IdentifyFile(shown);
    const std::optional<FileIdentity> output = IdentifyFile(output_file);
    if (shown_file && output && shown_file->SameFile(*output)) {
        return Failure{FailureKind::OutputIsShownFile, output_file};
    }
    if (force || !output || !IsOrdinaryFile(output_file)) return std::nullopt;
    std::string start;
    if (const std::error_code error = ReadFileStart(output_file, kOutputStart, start)) {
        if (error == std::errc::no_such_file_or_directory) return std::nullopt;
        Failure failure{FailureKind::OutputUnreadable, output_file};
        failure.error = error;
        return failure;
    }
    if (start.empty() || IsJudgementCsv(start) || report::IsJudgementReport(start)) {
        return std::nullopt;
    }
    return Failure{FailureKind::OutputIsOtherFile, output_file};
}

// The CSV or the report, on `out` or as the whole of `output_file`.
int WriteOut(const std::string& text, const ShowOutput& output, std::ostream& out,
             std::ostream& err) {
    if (!output.file) {
        out << text;
        return kExitOk;
    }
    if (const std::error_code error = WriteFileAtomically(*output.file, text)) {
        Failure failure{FailureKind::OutputUnwritable, *output.file};
        failure.error = error;
        PrintLine(err, DescribeFailure(failure));
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int ShowCommand(const std::filesystem::path& file, ShowForm form, const ShowOutput& output,
                std::ostream& out, std::ostream& err) {
    // One byte beyond the longest judgement file decides that it is none, so
    // no more is read, whatever stands at the path.
    std::string bytes;
    if (const std::error_code error = ReadFileStart(file, kLongestJudgementFile + 1, bytes)) {
        Failure failure{FailureKind::JudgementFileUnreadable, file};
        failure.error = error;
        PrintLine(err, DescribeFailure(failure));
        return kExitFailed;
    }
    if (output.file) {
        if (const MaybeFailure refused = RefusedOutput(file, *output.file, output.force)) {
            PrintLine(err, DescribeFailure(*refused));
            if (refused->kind != FailureKind::OutputIsShownFile) PrintLine(err, ForceHint());
            return kExitFailed;
        }
    }
    const JudgementFileReading reading = ReadJudgementFile(bytes);
    if (const auto* error = std::get_if<JudgementFileError>(&reading)) {
        PrintLine(err, PathText(file) + u": " + DescribeJudgementFileError(*error));
        return kExitFailed;
    }
    const auto& contents = std::get<JudgementFileContents>(reading);
    const DepthWarnings depth_warnings = CheckJudgementDepths(contents);
    const std::vector<std::u16string> warnings = JudgementDepthWarningLines(depth_warnings);
    if (form != ShowForm::Table) {
        const int code = WriteOut(
            form == ShowForm::Csv
                ? JudgementCsv(contents)
                : report::JudgementReport(contents, PathText(file.filename()), depth_warnings),
            output, out, err);
        // On the standard error: the standard output may be the CSV or the
        // page itself.
        if (code == kExitOk) {
            for (const std::u16string& line : warnings) PrintLine(err, line);
        }
        return code;
    }
    // The title is the file's own text: shown, never obeyed by the terminal.
    out << ToUtf8(kTitleCaption + std::u16string(u": ")) << ToUtf8(VisibleText(contents.title))
        << "\n\n";
    PrintLayers(contents, out);
    out << '\n';
    PrintPoints(contents, out);
    if (!warnings.empty()) out << '\n';
    for (const std::u16string& line : warnings) PrintLine(out, line);
    return kExitOk;
}

}  // namespace kj::cli
