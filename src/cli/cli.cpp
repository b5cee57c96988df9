/*
 * Carries out what the command line asks for and gives back the exit code. ParseArguments returns
 * a variant with one request in it, and the visitor chooses the branch for its type at compile
 * time. Help and version texts are answered here on `out` and wrong arguments on `err`, while the
 * other requests are handed to their commands, whose exit code is passed on.
 */
#include "cli/cli.h"

#include <ostream>
#include <type_traits>
#include <variant>

#include "cli/arguments.h"
#include "cli/convert_all_command.h"
#include "cli/convert_command.h"
#include "cli/printed_line.h"
#include "cli/show_command.h"
#include "platform/native_path.h"
#include "platform/utf8.h"

namespace kj::cli {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool progress_line) {
    const ParsedArguments parsed = ParseArguments(args);
    return std::visit(
        [&](const auto& request) {
            using Request = std::decay_t<decltype(request)>;
            // The branches must be `if constexpr`, since each names members that the other request
            // types lack.
            if constexpr (std::is_same_v<Request, HelpRequest> ||
                          std::is_same_v<Request, VersionRequest>) {
                out << ToUtf8(request.text);
                return kExitOk;
            } else if constexpr (std::is_same_v<Request, ArgumentError>) {
                // The reason may quote an argument, which could hold anything.
                PrintLine(err, request.reason);
                err << '\n' << ToUtf8(request.usage);
                return kExitUsage;
            } else if constexpr (std::is_same_v<Request, ConvertRequest>) {
                return ConvertCommand(PathFromArgument(request.source_folder),
                                      PathFromArgument(request.destination),
                                      {request.force, request.strict}, out, err);
            } else if constexpr (std::is_same_v<Request, ConvertAllRequest>) {
                // Filled by position in the order of the struct's fields: three flags stand in a
                // row, and swapping two would still compile.
                ConvertAllOptions options{request.jobs, progress_line, request.force,
                                          request.strict};
                return ConvertAllCommand(PathFromArgument(request.parent_folder),
                                         PathFromArgument(request.destination_folder), options, out,
                                         err);
            } else if constexpr (std::is_same_v<Request, ShowRequest>) {
                ShowOutput output{std::nullopt, request.force};
                if (request.output) output.file = PathFromArgument(*request.output);
                // The parser refuses --csv together with --html, so the order of these tests
                // decides nothing. It also refuses -o with neither, so a table comes here without
                // a file.
                const ShowForm form = request.csv    ? ShowForm::Csv
                                      : request.html ? ShowForm::Html
                                                     : ShowForm::Table;
                return ShowCommand(PathFromArgument(request.file), form, output, out, err);
            } else {
                // A type added to ParsedArguments needs a branch of its own above, or it ends here
                // with the usage code and no message.
                return kExitUsage;
            }
        },
        parsed);
}

}  // namespace kj::cli
