/*
 * Rewrites one terminal line in place with a count of the work done, silent for the first half
 * second and then redrawn at most every 100 ms.
 */
#include "progressline.h"

#include <unistd.h>

#include <iostream>

ProgressLine::ProgressLine(std::ostream& err, const char* unit, int total)
    : m_err(err), m_unit(unit), m_total(total),
      m_enabled(&err == &std::cerr && isatty(STDERR_FILENO)), m_start(Clock::now()),
      m_lastShown(m_start) {}

ProgressLine::~ProgressLine() {
    // When no update outlasted the delay, there is no line to wipe.
    if (m_shown)
        m_err << "\r\x1b[K" << std::flush;
}

void ProgressLine::Update(int done) {
    if (!m_enabled)
        return;
    const auto now = Clock::now();
    if (now - m_start < std::chrono::milliseconds(500) ||
        (m_shown && now - m_lastShown < std::chrono::milliseconds(100)))
        return;
    m_err << "\rgyrelith: " << m_unit << ' ' << done << " of " << m_total << std::flush;
    m_shown = true;
    m_lastShown = now;
}
