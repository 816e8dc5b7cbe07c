#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace panel {

// One thread that draws frames while a flight ticks, so that the ticks on the
// user-interface thread are not held up by the drawing. It takes one piece of
// work at a time; the work touches only what was handed to it, and whoever
// handed it over touches that again only after `wait()`.
class FrameThread {
  public:
    FrameThread();
    ~FrameThread(); // waits for the work in hand, then ends the thread
    FrameThread(const FrameThread&) = delete;
    FrameThread& operator=(const FrameThread&) = delete;

    // Runs `work` on the thread. Nothing may be in hand (wait() first).
    void start(std::function<void()> work);
    // Returns once the work in hand, if any, has finished.
    void wait();
    bool busy();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_; // last: started once the rest is made
};

} // namespace panel
