/*
 * Implements the steady clock on Qt: readings come from one elapsed timer, and each timer made
 * wraps a QTimer of its own.
 */
#include "clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class QtTimer : public Clock::Timer {
public:
    QtTimer(int ms, bool repeating, std::function<void()> timeout) {
        m_timer.setInterval(ms);
        m_timer.setSingleShot(!repeating);
        // With no receiver object given, the connection lasts until m_timer is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(timeout));
    }
    void Start() override { m_timer.start(); }
    void Stop() override { m_timer.stop(); }
    bool IsActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class RealClock : public Clock {
public:
    RealClock() { m_elapsed.start(); }
    qint64 NowMs() const override { return m_elapsed.elapsed(); }
    std::unique_ptr<Timer> MakeTimer(int ms, bool repeating,
                                     std::function<void()> timeout) override {
        return std::make_unique<QtTimer>(ms, repeating, std::move(timeout));
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

Clock& Clock::Real() {
    // Built on the first call, so that moment is the zero NowMs counts from.
    static RealClock clock;
    return clock;
}
