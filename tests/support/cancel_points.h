#pragma once

#include <climits>
#include <vector>

#include "base/job_state.h"

namespace lumvex::test {

/// What `run` gives when the request to stop comes before its first read of the flag, between its first and its
/// second, and so on up to its last read; a request after that is one that the run cannot see.
template <typename Run>
auto resultsOfCancelsBetweenReads(Run run) {
    cancelAfterReads(INT_MAX);
    run();
    const int reads = INT_MAX - readsBeforeCancel();
    std::vector<decltype(run())> results;
    for (int before = 0; before < reads; ++before) {
        cancelAfterReads(before);
        results.push_back(run());
    }
    setCancelled(false);
    return results;
}

}  // namespace lumvex::test
