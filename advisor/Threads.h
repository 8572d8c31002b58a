#pragma once

#include <algorithm>
#include <thread>
#include <vector>

namespace quibbix::advisor {

// Runs `work` on `threads` threads (0: one per core), this one among them, and returns when all are
// done. The work shares itself out.
template <typename Work>
void onThreads(int threads, const Work& work) {
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    }
    std::vector<std::thread> helpers;
    for (int thread = 1; thread < threads; ++thread) {
        helpers.emplace_back(work);
    }
    work();
    for (auto& helper : helpers) {
        helper.join();
    }
}

}  // namespace quibbix::advisor
