#pragma once

#include "clock.h"

#include <algorithm>
#include <vector>

// A Clock that stands still until Advance moves it: a test plays a game of Maze > Play or
// follows the save's message in exact, made-up time, and no test waits for real time to pass. Its
// timers fire inside Advance, each at its own moment, in the order they fall due.
class ManualClock : public Clock {
public:
    ~ManualClock() override {
        for (ManualTimer* timer : m_timers)
            timer->m_pClock = nullptr;
    }

    qint64 NowMs() const override { return m_now; }

    std::unique_ptr<Timer> MakeTimer(int ms, bool repeating,
                                     std::function<void()> timeout) override {
        auto timer =
            std::make_unique<ManualTimer>(this, std::max(ms, 1), repeating, std::move(timeout));
        m_timers.push_back(timer.get());
        return timer;
    }

    // Moves the clock on by ms, stopping at each moment a timer falls due to fire it.
    void Advance(qint64 ms) {
        const qint64 end = m_now + ms;
        for (;;) {
            ManualTimer* next = nullptr;
            for (ManualTimer* timer : m_timers) {
                if (timer->m_active && timer->m_due <= end && (!next || timer->m_due < next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            m_now = next->m_due;
            if (next->m_repeating)
                next->m_due += next->m_ms;
            else
                next->m_active = false;
            next->m_timeout();
        }
        m_now = end;
    }

private:
    struct ManualTimer : Timer {
        ManualTimer(ManualClock* clock, int ms, bool repeating, std::function<void()> timeout)
            : m_pClock(clock), m_ms(ms), m_repeating(repeating), m_timeout(std::move(timeout)) {}
        ~ManualTimer() override {
            if (m_pClock)
                std::erase(m_pClock->m_timers, this);
        }
        void Start() override {
            m_active = true;
            m_due = (m_pClock ? m_pClock->m_now : 0) + m_ms;
        }
        void Stop() override { m_active = false; }
        bool IsActive() const override { return m_active; }

        ManualClock* m_pClock;
        int m_ms;
        bool m_repeating;
        std::function<void()> m_timeout;
        bool m_active = false;
        qint64 m_due = 0;
    };

    qint64 m_now = 0;
    std::vector<ManualTimer*> m_timers;
};
