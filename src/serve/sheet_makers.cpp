/*
 * Runs sheet making on a fixed pool of detached threads, one for each reported core and at least
 * one. The pool is fed from a first-in, first-out queue. The calling thread blocks on the task's
 * future until a maker has run the task.
 */
#include "serve/sheet_makers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace dudedur::serve {
namespace {

// Lives as long as the process: its threads wait for work and end with it.
class SheetMakers {
  public:
    SheetMakers() {
        const unsigned count = std::max(std::thread::hardware_concurrency(), 1u);
        for (unsigned i = 0; i < count; ++i) std::thread([this] { Work(); }).detach();
    }

    std::future<WebAnswer> Add(std::function<WebAnswer()> make) {
        // The packaged task stores either the answer or the exception it threw in the shared state
        // that the returned future reads.
        std::packaged_task<WebAnswer()> task(std::move(make));
        std::future<WebAnswer> answer = task.get_future();
        {
            const std::lock_guard hold(lock_);
            queue_.push_back(std::move(task));
        }
        added_.notify_one();
        return answer;
    }

  private:
    void Work() {
        for (;;) {
            std::packaged_task<WebAnswer()> task;
            {
                std::unique_lock hold(lock_);
                // The predicate guards against spurious wakeups, and each added task wakes at most
                // one idle maker.
                added_.wait(hold, [this] { return !queue_.empty(); });
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex lock_;
    std::condition_variable added_;
    std::deque<std::packaged_task<WebAnswer()>> queue_;
};

}  // namespace

WebAnswer OnSheetMaker(std::function<WebAnswer()> make) {
    static SheetMakers* makers = new SheetMakers;  // never destroyed: its threads outlive main
    return makers->Add(std::move(make)).get();
}

}  // namespace dudedur::serve
