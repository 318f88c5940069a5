#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

// A few threads that run jobs in the order they were started, at a lower priority than the
// thread that starts them. The threads share the queue by
// shared_ptr and never see this object, so that no job depends on its owner. Destroying the
// workers drops the jobs still queued without running them and waits only for those running.
class TileWorkers {
public:
    using Job = std::function<void()>;

    // Threads are started with the first job, up to threads of them (at least one).
    explicit TileWorkers(int threads);
    ~TileWorkers();
    TileWorkers(const TileWorkers&) = delete;
    TileWorkers& operator=(const TileWorkers&) = delete;

    int ThreadCount() const { return m_nThreads; }
    void Start(Job job);
    // Drops the jobs not yet started; those running go on.
    void DropQueued();
    // Waits until no job is queued or running.
    void WaitForDone();

private:
    struct State;
    static void RunJobs(const std::shared_ptr<State>& state);

    int m_nThreads;
    std::shared_ptr<State> m_pState;
    std::vector<std::thread> m_threads;
};
