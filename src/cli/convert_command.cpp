#include "cli/convert_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/printed_line.h"
#include "conversion/run_conversion.h"
#include "output/existing_destination.h"
#include "platform/native_path.h"
#include "wording/conversion_notice.h"
#include "wording/failure_messages.h"
#include "wording/written_counts.h"

namespace kj::cli {
namespace {

// A file the user did not mean to replace (another program's file given by
// mistake), or one that cannot be read to tell, is never replaced silently.
MaybeFailure RefusedDestination(const std::filesystem::path& destination) {
    return DestinationRefusal(ExamineDestination(destination), destination);
}

// A strict run refused by the checks: each wrong value, then that the file
// was not written.
void PrintRefusal(const Failure& failure, std::ostream& err) {
    for (const std::u16string& line : WrongValueLines(*failure.refused)) PrintLine(err, line);
    PrintLine(err, StrictRefusalText(failure.file));
}

}  // namespace

int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, const ConvertOptions& options,
                   std::ostream& out, std::ostream& err) {
    if (const MaybeFailure refused =
            options.force ? std::nullopt : RefusedDestination(destination)) {
        PrintLine(err, DescribeFailure(*refused));
        PrintLine(err, ForceHint());
        return kExitFailed;
    }
    const Result<ConversionSummary> result =
        RunConversion(source_folder, destination, {.strict = options.strict});
    if (!result.ok()) {
        if (result.failure().kind == FailureKind::RefusedByChecks && result.failure().refused) {
            PrintRefusal(result.failure(), err);
        } else {
            PrintLine(err, DescribeFailure(result.failure()));
        }
        return kExitFailed;
    }
    PrintLine(out, PathText(destination) + u": " + DescribeWrittenTotals(result.value()));
    for (const std::u16string& line : NoticeLines(result.value(), PathText(source_folder))) {
        PrintLine(out, line);
    }
    return kExitOk;
}

}  // namespace kj::cli
