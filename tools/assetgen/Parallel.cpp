/*
 * Workers take task indices from one shared atomic counter, so a thread that finishes early starts
 * the next task instead of waiting.
 */
#include "tools/assetgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

void runParallel(const std::vector<std::function<void()>>& tasks)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            tasks[i]();
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 2; three tasks on eight cores
    // get three threads.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
    count = std::min<unsigned>(count, static_cast<unsigned>(std::max<std::size_t>(tasks.size(), 1)));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace assetgen
