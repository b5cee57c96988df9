#pragma once

// The console control handler that removes the run's temporary files, named
// here so that tests can call it as the system would (Wine sends no console
// events).

#include "platform/win32/windows_support.h"

namespace kj::win32 {

// Removes the kept temporary files at Ctrl+C, Ctrl+Break, the closing of
// the console, log-off and shut-down; FALSE always, so that the system's own
// handling then ends the process.
BOOL WINAPI RemoveTemporaryFilesOnConsoleEvent(DWORD event);

}  // namespace kj::win32
