/*
 * Keeps the names of temporary files in one shared table that TemporaryFileName objects enter and
 * leave as they live and die. Once the handler is installed, an interruption unlinks whatever is
 * still held, restores the signal's default action and raises it again. The process therefore ends
 * by that signal, as its parent expects to see.
 */
#include "platform/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <climits>

#include "platform/kept_names.h"

namespace kj {
namespace {

// Read by the signal handler, which may not allocate.
KeptNames<char, PATH_MAX, 64> g_names;

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal_number) {
    // Comes first, as nothing runs after the default action ends the process.
    RemoveKeptTemporaryFiles();
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

}  // namespace

TemporaryFileName::TemporaryFileName(const std::filesystem::path& file)
    : slot_(g_names.Keep(file.native())) {}

TemporaryFileName::~TemporaryFileName() {
    g_names.Release(slot_);
}

void RemoveKeptTemporaryFiles() noexcept {
    g_names.ForEachHeld([](const char* name) { ::unlink(name); });
}

void RemoveTemporaryFilesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : kInterruptions) {
        // An interruption the caller chose to ignore stays ignored.
        struct sigaction before {};
        if (::sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signal_number, &action, nullptr);
    }
}

}  // namespace kj
