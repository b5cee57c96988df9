/*
 * Carries out one conversion for the command line and turns its outcome into text and an exit
 * code. The destination is examined first, RunConversion then does all the reading and writing,
 * and its result ends either as one failure on `err` or as totals and notices on `out`.
 */
#include "cli/convert_command.h"

#include <ostream>

#include "cli/cli.h"
#include "conversion/run_conversion.h"
#include "output/existing_destination.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "wording/conversion_notice.h"
#include "wording/failure_messages.h"
#include "wording/written_counts.h"

namespace kj::cli {

int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, bool force, std::ostream& out,
                   std::ostream& err) {
    // A file the user did not mean to replace (another program's file given
    // by mistake) is never replaced silently.
    if (!force && ExamineDestination(destination) == ExistingDestination::OtherFile) {
        err << ToUtf8(DescribeFailure(Failure{FailureKind::DestinationIsOtherFile, destination}))
            << '\n'
            << ToUtf8(ForceHint()) << '\n';
        return kExitFailed;
    }
    // Checks the source folder itself, so a destination refused above is reported even when that
    // folder is missing too.
    const Result<ConversionSummary> result = RunConversion(source_folder, destination);
    if (!result.ok()) {
        err << ToUtf8(DescribeFailure(result.failure())) << '\n';
        return kExitFailed;
    }
    out << ToUtf8(PathText(destination) + u": " + DescribeWrittenTotals(result.value())) << '\n';
    // Notices leave the exit code at success: the file has been written, even if source files were
    // missing or values lost digits.
    for (const std::u16string& line : NoticeLines(result.value(), PathText(source_folder))) {
        out << ToUtf8(line) << '\n';
    }
    return kExitOk;
}

}  // namespace kj::cli
