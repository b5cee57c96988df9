#pragma once

// A fixed table of names that a signal or console handler may read without
// allocating or locking: each slot is free, being filled, or holds a name.

#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace kj {

template <class Char, std::size_t kLongest, std::size_t kSlots>
class KeptNames {
  public:
    // The slot that now holds the name; -1 when the name is too long or every
    // slot is taken.
    int Keep(const std::basic_string<Char>& name) {
        if (name.size() >= kLongest) return -1;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            int expected = kFree;
            if (!slots_[i].state.compare_exchange_strong(expected, kFilling)) continue;
            std::char_traits<Char>::copy(slots_[i].name, name.c_str(), name.size() + 1);
            slots_[i].state.store(kHeld);
            return static_cast<int>(i);
        }
        return -1;
    }

    void Release(int slot) {
        if (slot >= 0) slots_[static_cast<std::size_t>(slot)].state.store(kFree);
    }

    // Calls `use` with every name held; what `use` does must be safe where
    // the caller runs (a signal handler: no allocation, no lock).
    template <class Use>
    void ForEachHeld(Use use) noexcept {
        for (Slot& slot : slots_) {
            if (slot.state.load() == kHeld) use(slot.name);
        }
    }

  private:
    enum State : int { kFree, kFilling, kHeld };
    struct Slot {
        std::atomic<int> state{kFree};
        Char name[kLongest];
    };
    std::array<Slot, kSlots> slots_;
};

}  // namespace kj
