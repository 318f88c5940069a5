#pragma once

#include <chrono>
#include <ostream>

// "gyrelith: page 12 of 200" on one terminal line, shown once the work has taken more than a
// moment, and wiped when it is done.
class ProgressLine {
public:
    // Shows itself only when err is std::cerr and standard error is a terminal.
    ProgressLine(std::ostream& err, const char* unit, int total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Update(int done);

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& m_err;
    const char* m_unit;
    int m_total;
    bool m_enabled;
    bool m_shown = false;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
};
