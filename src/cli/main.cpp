// kalvor-judge-cli: converts a source folder, or every one under a folder, into
// judgement files, or shows one.

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/top_level.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/temporary_files.h"

namespace {

kj::StreamBytes Bytes(bool utf8) {
    return utf8 ? kj::StreamBytes::Utf8 : kj::StreamBytes::SystemText;
}

}  // namespace

int main(int argc, char** argv) {
    // Installed first, because reading the arguments and making the streams happen outside
    // RunGuarded: an exception there reaches the terminate handler.
    kj::cli::EndUnexpectedlyOnTerminate();
    kj::RemoveTemporaryFilesOnInterrupt();
    const std::vector<std::string> args = kj::CommandLineArguments(argc, argv);
    // The arguments are searched for the encodings ahead of RunCommandLine, since the streams need
    // them when they are made.
    const kj::cli::Utf8Streams utf8 = kj::cli::RequestedUtf8Streams(args);
    kj::StandardStreams streams(Bytes(utf8.out), Bytes(utf8.err));
    const int code = kj::cli::RunGuarded(
        [&] {
            return kj::cli::RunCommandLine(args, streams.out(), streams.err(),
                                           streams.err_is_terminal());
        },
        streams.err());
    // Reached after a failed command as well, as RunGuarded turns exceptions into a code; closing
    // can still change 0 to 1.
    return kj::cli::CloseStandardStreams(streams, code);
}
