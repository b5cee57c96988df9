/*
 * Turns whatever escapes a command, a failed stream close or a terminating program into the exit
 * code kExitFailed, with a message where one can still be printed.
 */
#include "cli/top_level.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/printed_line.h"
#include "failures/unexpected_failure.h"
#include "platform/utf8.h"
#include "text/visible_text.h"
#include "wording/failure_messages.h"

namespace kj::cli {
namespace {

std::string UnexpectedMessage(const Failure& failure) {
    return ToUtf8(VisibleText(DescribeFailure(failure))) + "\n";
}

}  // namespace

int RunGuarded(const std::function<int()>& command, std::ostream& err) {
    try {
        return command();
    } catch (...) {
        // The failure is taken from the exception being handled, so this call has to stay inside
        // the catch block.
        err << UnexpectedMessage(FailureOfCurrentException());
    }
    return kExitFailed;
}

int CloseStandardStreams(StandardStreams& streams, int code) {
    // Standard output closes first, because its failure is reported on the error stream, which
    // must still be open.
    if (const std::error_code out = streams.CloseOut()) {
        Failure failure{FailureKind::StandardOutputUnwritable};
        failure.error = out;
        PrintLine(streams.err(), DescribeFailure(failure));
        code = kExitFailed;
    }
    if (streams.CloseErr()) code = kExitFailed;
    return code;
}

namespace {

// Made before it is needed: when the program ends so, the state of the
// streams and of the heap is unknown.
std::string* g_end_message = nullptr;

// _Exit runs no destructors or exit handlers, so the message is flushed by hand.
[[noreturn]] void EndUnexpectedly() noexcept {
    if (g_end_message != nullptr) std::fputs(g_end_message->c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitFailed);
}

}  // namespace

void EndUnexpectedlyOnTerminate() {
    // Static, so the pointer outlives this call; set before the handler that reads it.
    static std::string message = UnexpectedMessage(Failure{FailureKind::Unexpected});
    g_end_message = &message;
    std::set_terminate(EndUnexpectedly);
}

}  // namespace kj::cli
