#include "panel/framethread.h"

#include <cassert>
#include <utility>

namespace panel {

FrameThread::FrameThread() : thread_([this] { run(); }) {}

FrameThread::~FrameThread() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FrameThread::start(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        assert(!busy_);
        work_ = std::move(work);
        busy_ = true;
    }
    changed_.notify_all();
}

void FrameThread::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

bool FrameThread::busy() {
    std::lock_guard lock(mutex_);
    return busy_;
}

void FrameThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || quit_; });
        if (quit_) return;
        std::function<void()> work = std::move(work_);
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace panel
