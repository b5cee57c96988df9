// kalvor-judge-cli: converts a source folder, or every one under a folder, into
// judgement files, or shows one.

#include "cli/cli.h"
#include "cli/top_level.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/temporary_files.h"

int main(int argc, char** argv) {
    kj::cli::EndUnexpectedlyOnTerminate();
    kj::RemoveTemporaryFilesOnInterrupt();
    kj::StandardStreams streams;
    int code = kj::cli::RunGuarded(
        [&] {
            return kj::cli::RunCommandLine(kj::CommandLineArguments(argc, argv), streams.out(),
                                           streams.err(), streams.err_is_terminal());
        },
        streams.err());
    return kj::cli::CloseStandardStreams(streams, code);
}
