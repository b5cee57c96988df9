#include "platform/temporary_files.h"

#include <array>
#include <atomic>
#include <cwchar>

#include "platform/win32/console_control.h"
#include "platform/win32/windows_support.h"

namespace kj {
namespace {

// A fixed table, so that the console's handler reads names without
// allocating: a slot is free, being filled, or holds a name.
enum SlotState : int { kFree, kFilling, kHeld };

constexpr std::size_t kLongestName = 32768;  // the longest path Windows takes

struct Slot {
    std::atomic<int> state{kFree};
    wchar_t name[kLongestName];
};

std::array<Slot, 16> g_slots;

}  // namespace

TemporaryFileName::TemporaryFileName(const std::filesystem::path& file) {
    const std::wstring& name = file.native();
    if (name.size() >= kLongestName) return;
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::wmemcpy(g_slots[i].name, name.c_str(), name.size() + 1);
        g_slots[i].state.store(kHeld);
        slot_ = static_cast<int>(i);
        return;
    }
}

TemporaryFileName::~TemporaryFileName() {
    if (slot_ >= 0) g_slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

void RemoveKeptTemporaryFiles() noexcept {
    for (Slot& slot : g_slots) {
        if (slot.state.load() == kHeld) ::DeleteFileW(slot.name);
    }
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
