// An interrupted run removes the temporary files it named: the handlers
// installed for the interruptions remove every name kept, then the process
// ends as the interruption would have ended it.

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/win32/console_control.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/temporary_files.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFiles, KeptNamesAreRemovedAndReleasedOnesAreNot) {
    TempDir dir;
    WriteBytes(dir / "kept", "x");
    WriteBytes(dir / "released", "x");
    { const TemporaryFileName released(dir / "released"); }
    std::optional<TemporaryFileName> kept(std::in_place, dir / "kept");
    RemoveKeptTemporaryFiles();
    EXPECT_FALSE(fs::exists(dir / "kept"));
    EXPECT_TRUE(fs::exists(dir / "released"));
}

#ifdef _WIN32
// Wine sends no console events: the handler is called as the system would.
TEST(TemporaryFiles, EveryConsoleEventThatEndsTheProgramRemovesThem) {
    for (const DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT,
                              CTRL_SHUTDOWN_EVENT}) {
        SCOPED_TRACE(event);
        TempDir dir;
        WriteBytes(dir / "temporary", "x");
        const TemporaryFileName kept(dir / "temporary");
        EXPECT_FALSE(win32::RemoveTemporaryFilesOnConsoleEvent(event))
            << "the system's own handling must still end the process";
        EXPECT_FALSE(fs::exists(dir / "temporary"));
    }
}
#else
TEST(TemporaryFiles, AnInterruptionRemovesThemAndEndsTheProcess) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        TempDir dir;
        WriteBytes(dir / "temporary", "x");
        const pid_t child = fork();
        if (child == 0) {
            RemoveTemporaryFilesOnInterrupt();
            const TemporaryFileName kept(dir / "temporary");
            raise(signal_number);
            _exit(0);  // not reached: the interruption ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal_number);
        }
        EXPECT_FALSE(fs::exists(dir / "temporary"));
    }
}
#endif

}  // namespace
}  // namespace kj::test
