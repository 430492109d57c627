#pragma once

#include <functional>
#include <vector>

namespace assetgen {

/// Runs every task once on a pool of worker threads (one per core, at least two) and returns
/// when all are done. Tasks must not share mutable state without their own locking; put the
/// longest tasks first, they start first.
void runParallel(const std::vector<std::function<void()>>& tasks);

} // namespace assetgen
