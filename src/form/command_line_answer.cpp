/*
 * Answers a lone version or help argument with text and writes it to standard output, returning
 * the exit code. Without an answer the caller gets nullopt, not an empty text.
 */
#include "form/command_line_answer.h"

#include <ostream>
#include <system_error>

#include "failures/failure.h"
#include "platform/console.h"
#include "platform/utf8.h"
#include "text/line_breaks.h"
#include "version/version.h"
#include "wording/failure_messages.h"
#include "wording/usage_text.h"

namespace kj::form {
namespace {

constexpr int kTerminalColumns = 80;

}  // namespace

std::optional<std::u16string> CommandLineAnswer(const std::vector<std::string>& arguments) {
    // A known option next to any other argument is not answered.
    if (arguments.size() != 1) return std::nullopt;
    const std::string& argument = arguments.front();
    if (argument == "--version") return u"kalvor-judge " + FromUtf8(kVersion) + u"\n";
    if (argument == "--help" || argument == "-h" || argument == "/?") return WindowHelpText();
    return std::nullopt;
}

int WriteAnswer(const std::u16string& answer) {
    StandardStreams streams;
    // Lines that fit a terminal of 80 columns, each broken between words.
    streams.out() << ToUtf8(BreakBetweenWords(answer, kTerminalColumns - 1, TerminalColumns));
    // The stream is closed before success is reported, so that a failed write yields code 1 and a
    // message on the error stream, not 0.
    if (const std::error_code error = streams.CloseOut()) {
        Failure failure{FailureKind::StandardOutputUnwritable};
        failure.error = error;
        streams.err() << ToUtf8(DescribeFailure(failure)) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace kj::form
