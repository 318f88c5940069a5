#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// The time that the window's timed things run on (the game of Maze > Play, the message while
// a picture is saved): a steady clock to read, and timers that call back after a while. The
// window runs on the real clock (Clock::Real()); a test hands in a clock of its own and moves
// it by hand, so that nothing waits for real time to pass.
class Clock {
public:
    // Calls its function ms after Start, once or, when repeating, every ms until stopped.
    class Timer {
    public:
        virtual ~Timer() = default;
        // Starts the timer afresh, also when it runs.
        virtual void Start() = 0;
        virtual void Stop() = 0;
        virtual bool IsActive() const = 0;
    };

    virtual ~Clock() = default;
    // Milliseconds since a fixed moment of the clock's own; never goes back.
    virtual qint64 NowMs() const = 0;
    // A stopped timer of ms (at least 1) that calls timeout; it must not outlive the clock.
    virtual std::unique_ptr<Timer> MakeTimer(int ms, bool repeating,
                                             std::function<void()> timeout) = 0;

    // The system's steady clock, with Qt's timers in the thread's event loop.
    static Clock& Real();
};
