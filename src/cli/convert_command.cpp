#include "cli/convert_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/written_counts.h"
#include "conversion/run_conversion.h"
#include "failures/failure_messages.h"
#include "platform/native_path.h"
#include "platform/utf8.h"

namespace kj::cli {

int ConvertCommand(const std::filesystem::path& source_folder,
                   const std::filesystem::path& destination, std::ostream& out, std::ostream& err) {
    const Result<ConversionSummary> result = RunConversion(source_folder, destination);
    if (!result.ok()) {
        err << ToUtf8(DescribeFailure(result.failure())) << '\n';
        return kExitFailed;
    }
    out << ToUtf8(PathText(destination) + u": " + DescribeWrittenCounts(result.value())) << '\n';
    return kExitOk;
}

}  // namespace kj::cli
