#include "tileworkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How much lower than the painting thread the workers run, in steps of nice.
constexpr int kNiceness = 5;

} // namespace

struct TileWorkers::State {
    std::mutex mutex;
    std::condition_variable work; // a job was queued, or the workers are to stop
    std::condition_variable idle; // the last job running has finished
    std::deque<Job> queue;
    int running = 0;
    bool stop = false;
};

TileWorkers::TileWorkers(int threads)
    : m_nThreads(std::max(1, threads)), m_pState(std::make_shared<State>()) {}

TileWorkers::~TileWorkers() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(m_pState->mutex);
        m_pState->stop = true;
        dropped.swap(m_pState->queue);
    }
    m_pState->work.notify_all();
    dropped.clear();
    for (std::thread& thread : m_threads)
        thread.join();
}

void TileWorkers::Start(Job job) {
    {
        const std::lock_guard lock(m_pState->mutex);
        m_pState->queue.push_back(std::move(job));
    }
    m_pState->work.notify_one();
    while (static_cast<int>(m_threads.size()) < m_nThreads)
        m_threads.emplace_back([state = m_pState] { RunJobs(state); });
}

void TileWorkers::DropQueued() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(m_pState->mutex);
        dropped.swap(m_pState->queue);
        if (m_pState->running == 0)
            m_pState->idle.notify_all();
    }
}

void TileWorkers::WaitForDone() {
    std::unique_lock lock(m_pState->mutex);
    m_pState->idle.wait(lock, [this] { return m_pState->queue.empty() && m_pState->running == 0; });
}

void TileWorkers::RunJobs(const std::shared_ptr<State>& state) {
    pthread_setname_np(pthread_self(), "tiles");
    // Below the thread that paints: a frame is not kept waiting while the workers draw the
    // pieces for the frames after it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->work.wait(lock, [&] { return state->stop || !state->queue.empty(); });
        if (state->stop)
            return;
        Job job = std::move(state->queue.front());
        state->queue.pop_front();
        ++state->running;
        lock.unlock();
        job();
        // What the job holds goes before it counts as done.
        job = nullptr;
        lock.lock();
        --state->running;
        if (state->running == 0 && state->queue.empty())
            state->idle.notify_all();
    }
}
