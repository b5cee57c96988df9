#include "platform/temporary_files.h"

#include "platform/kept_names.h"
#include "platform/win32/console_control.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// Read by the console's handler, which runs while other threads may be
// anywhere: no allocation there. 32,768 is the longest path Windows takes.
KeptNames<wchar_t, 32768, 16> g_names;

}  // namespace

TemporaryFileName::TemporaryFileName(const std::filesystem::path& file)
    : slot_(g_names.Keep(file.native())) {}

TemporaryFileName::~TemporaryFileName() {
    g_names.Release(slot_);
}

void RemoveKeptTemporaryFiles() noexcept {
    g_names.ForEachHeld([](const wchar_t* name) { ::DeleteFileW(name); });
}

namespace win32 {

// Every event that ends a console program: the files go, and the system's
// own handling then ends the process as it would have.
BOOL WINAPI RemoveTemporaryFilesOnConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            RemoveKeptTemporaryFiles();
            break;
        default:
            break;
    }
    return FALSE;
}

}  // namespace win32

void RemoveTemporaryFilesOnInterrupt() {
    ::SetConsoleCtrlHandler(win32::RemoveTemporaryFilesOnConsoleEvent, TRUE);
}

}  // namespace kj
