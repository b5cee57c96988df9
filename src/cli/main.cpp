// kalvor-judge-cli: converts a source folder into a judgement file, or shows one.

#include "cli/cli.h"
#include "platform/command_line.h"
#include "platform/console.h"

int main(int argc, char** argv) {
    kj::StandardStreams streams;
    return kj::cli::RunCommandLine(kj::CommandLineArguments(argc, argv), streams.out(),
                                   streams.err());
}
