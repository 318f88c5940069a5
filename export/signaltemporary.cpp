#include "signaltemporary.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSlots = 8;

enum SlotState : int { kFree, kClaimed, kNamed };

// The names live in buffers made before any signal, so that the handler only reads them.
struct Slot {
    std::atomic<int> state{kFree};
    char name[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot g_slots[kSlots];

void removeTemporariesAndDie(int signal) {
    for (Slot& slot : g_slots) {
        if (slot.state.load() == kNamed)
            ::unlink(slot.name);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    // Blocked while the handler runs, the signal comes again as it returns, and then ends the
    // program as if no handler had been there.
    ::raise(signal);
}

sigset_t cleanupSignals() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kSignals)
        ::sigaddset(&set, signal);
    return set;
}

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndDie;
        action.sa_mask = cleanupSignals();
        for (const int signal : kSignals) {
            // A signal that the program ignores (as under nohup) or handles itself stays so.
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
                current.sa_handler == SIG_DFL)
                ::sigaction(signal, &action, nullptr);
        }
    });
}

int claimSlot() {
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[i].state.compare_exchange_strong(expected, kClaimed))
            return i;
    }
    return -1;
}

} // namespace

SignalSafeTemporary::SignalSafeTemporary(std::string& name) {
    installHandlers();
    if (name.size() < PATH_MAX)
        m_slot = claimSlot();
    if (m_slot < 0) {
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        return;
    }
    // No signal between the file's creation and the handler's knowing its name.
    const sigset_t blocked = cleanupSignals();
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    const int error = errno;
    Slot& slot = g_slots[m_slot];
    if (m_fd >= 0) {
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        slot.state.store(kNamed);
    } else {
        slot.state.store(kFree);
        m_slot = -1;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
}

SignalSafeTemporary::~SignalSafeTemporary() {
    if (m_slot >= 0)
        g_slots[m_slot].state.store(kFree);
}
