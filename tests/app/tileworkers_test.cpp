#include "tileworkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A door that jobs wait at until it opens, and that counts who came.
class Gate {
public:
    void Open() {
        {
            const std::lock_guard lock(m_mutex);
            m_bOpen = true;
        }
        m_changed.notify_all();
    }
    // Counts the caller in and waits for the door, ten seconds at most.
    void Pass() {
        std::unique_lock lock(m_mutex);
        ++m_nArrived;
        m_changed.notify_all();
        m_changed.wait_for(lock, 10s, [this] { return m_bOpen; });
    }
    // Waits until count callers have come, ten seconds at most.
    bool WaitFor(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_nArrived >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bOpen = false;
    int m_nArrived = 0;
};

// Opens the gate when the last job holding it is dropped.
struct Opener {
    explicit Opener(Gate& gate) : gate(gate) {}
    ~Opener() { gate.Open(); }
    Gate& gate;
};

} // namespace

TEST(TileWorkers, RunsEveryJobAndOneThreadRunsThemInOrder) {
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        std::mutex mutex;
        std::vector<int> order;
        {
            TileWorkers workers(threads);
            EXPECT_EQ(workers.ThreadCount(), threads);
            for (int i = 0; i < 200; ++i) {
                workers.Start([&, i] {
                    const std::lock_guard lock(mutex);
                    order.push_back(i);
                });
            }
            workers.WaitForDone();
            const std::lock_guard lock(mutex);
            ASSERT_EQ(order.size(), 200u);
        }
        if (threads == 1) {
            for (int i = 0; i < 200; ++i)
                EXPECT_EQ(order[i], i);
        }
    }
    EXPECT_EQ(TileWorkers(0).ThreadCount(), 1);
}

// The two jobs running wait at a gate that only opens once the queued jobs are dropped: workers
// that waited for their queue before they went would keep the gate shut for ten seconds, and
// then run the queued jobs too.
TEST(TileWorkers, GoingAwayDropsTheQueueAndWaitsOnlyForTheJobsRunning) {
    Gate gate;
    std::atomic<int> finished = 0;
    std::atomic<int> queuedRan = 0;
    std::optional<TileWorkers> workers(std::in_place, 2);
    for (int i = 0; i < 2; ++i) {
        workers->Start([&] {
            gate.Pass();
            ++finished;
        });
    }
    ASSERT_TRUE(gate.WaitFor(2));
    auto opener = std::make_shared<Opener>(gate);
    for (int i = 0; i < 50; ++i)
        workers->Start([&, opener] { ++queuedRan; });
    opener.reset();
    workers.reset();
    EXPECT_EQ(finished, 2) << "the jobs running finish";
    EXPECT_EQ(queuedRan, 0) << "the jobs queued never start";
}

TEST(TileWorkers, DroppedJobsNeverRunAndLaterOnesDo) {
    Gate gate;
    std::atomic<int> ran = 0;
    TileWorkers workers(1);
    workers.Start([&] { gate.Pass(); });
    ASSERT_TRUE(gate.WaitFor(1));
    auto opener = std::make_shared<Opener>(gate);
    for (int i = 0; i < 10; ++i)
        workers.Start([&, opener] { ++ran; });
    opener.reset();
    workers.DropQueued();
    workers.WaitForDone();
    EXPECT_EQ(ran, 0);
    workers.Start([&] { ++ran; });
    workers.WaitForDone();
    EXPECT_EQ(ran, 1);
}
