#include "platform/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstring>

namespace kj {
namespace {

// A fixed table, so that the signal handler reads names without allocating:
// a slot is free, being filled, or holds a name.
enum SlotState : int { kFree, kFilling, kHeld };

struct Slot {
    std::atomic<int> state{kFree};
    char name[PATH_MAX];
};

std::array<Slot, 64> g_slots;

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal_number) {
    RemoveKeptTemporaryFiles();
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

}  // namespace

TemporaryFileName::TemporaryFileName(const std::filesystem::path& file) {
    const std::string& name = file.native();
    if (name.size() >= PATH_MAX) return;
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(g_slots[i].name, name.c_str(), name.size() + 1);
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
        if (slot.state.load() == kHeld) ::unlink(slot.name);
    }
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
