#include "cli/convert_command.h"

#include <ostream>

#include "cli/cli.h"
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
    const ConversionSummary& summary = result.value();
    out << ToUtf8(PathText(destination) + u": LAYER ") << summary.layer_records
        << ToUtf8(u" 件、POINT ") << summary.point_records << ToUtf8(u" 件を書き出しました。")
        << '\n';
    return kExitOk;
}

}  // namespace kj::cli
